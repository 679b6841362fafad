#include "command_line.h"

#include "form_design.h"

#include <cstring>

std::optional<int> answerCommandLine(int argc, const char *const argv[], std::FILE *output, std::FILE *errors)
{
    if (argc <= 1)
        return std::nullopt;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, output);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fprintf(output, "%s\n", FormDesign::kVersionCaption);
        return 0;
    }
    if (argc > 2)
        std::fputs("beam-deflection: too many arguments\n", errors);
    else
        std::fprintf(errors, "beam-deflection: unknown argument \"%s\"\n", argv[1]);
    std::fputs(kUsage, errors);
    return 2;
}
