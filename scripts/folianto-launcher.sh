#!/bin/sh
# Starts an installed Folianto in its data folder, where its pictures and sounds are.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/folianto" || exit 1
exec ./folianto "$@"
