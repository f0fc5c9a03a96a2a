# What every script of the game says to its command line, sourced first
# thing with the script's arguments:
#   source "$(dirname "$0")/lib/options.sh"
#   script_options "$0" "--window-manager" "$@"
# --help prints the script's own comment at its top (what it does and its
# usage) and ends it; an option starting with "--" that the script does not
# take (the second argument: its options, separated by spaces) is refused
# with one line on stderr and exit code 2. Arguments without "--" are the
# script's to judge.

# The comment block at the top of SCRIPT, below its #! line, without the "# ".
script_help() {
  awk 'NR == 1 && /^#!/ { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$1"
}

# Ends the script on --help, having printed its comment.
answer_help() {  # script, arguments...
  local script=$1 argument
  shift
  for argument in "$@"; do
    if [ "$argument" = --help ]; then
      script_help "$script"
      exit 0
    fi
  done
}

# Answers --help, and refuses an option of two dashes that is not among OPTIONS.
script_options() {  # script, options, arguments...
  local script=$1 options=" $2 " argument
  shift 2
  answer_help "$script" "$@"
  for argument in "$@"; do
    case $argument in
      --*)
        if [[ $options != *" $argument "* ]]; then
          echo "$(basename "$script"): unknown option $argument (--help tells the usage)" >&2
          exit 2
        fi
        ;;
    esac
  done
}
