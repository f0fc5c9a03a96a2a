// The command line of a probe tool: PROGRAM COMMAND ARGUMENTS..., judged
// before the tool reads a file or asks a server, so --help needs neither.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

namespace probe {

struct Command {
    const char* name;
    int arguments;               // how many follow the command's name
    bool takesMore = false;      // at least that many: the rest belong to a program it starts
};

struct CommandLine {
    const char* program;         // as it names itself in a message
    const char* usage;
    std::span<const Command> commands;
};

inline int wrongUse(const CommandLine& line, const char* what, const char* name) {
    std::fprintf(stderr, "%s: %s%s%s\n%s", line.program, what, *name ? " " : "", name, line.usage);
    return 2;
}

// The command asked for, or the exit code when the line is answered already:
// 0 after --help, 2 after telling a wrong use on standard error.
struct Judgement {
    const Command* command = nullptr;
    std::optional<int> exitCode;
};

inline Judgement judge(const CommandLine& line, int argc, char** argv) {
    const Command* command = nullptr;
    if (argc >= 2)
        for (const Command& c : line.commands)
            if (std::strcmp(argv[1], c.name) == 0) command = &c;
    // What a started program is given is its own to judge.
    const int ours = command && command->takesMore ? std::min(argc, 1 + command->arguments) : argc;
    for (int i = 1; i < ours; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(line.usage, stdout);
            return {nullptr, 0};
        }
        // A number may be negative; an option has two dashes, or one before the command.
        if (std::strncmp(argv[i], "--", 2) == 0 || (i == 1 && argv[i][0] == '-'))
            return {nullptr, wrongUse(line, "unknown option", argv[i])};
    }
    if (argc < 2) return {nullptr, wrongUse(line, "no command given", "")};
    if (!command) return {nullptr, wrongUse(line, "unknown command", argv[1])};
    const int given = argc - 2;
    if (command->takesMore ? given < command->arguments : given != command->arguments)
        return {nullptr, wrongUse(line, "wrong number of arguments to", argv[1])};
    return {command, std::nullopt};
}

}  // namespace probe
