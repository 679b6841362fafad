// The few conversions the design's texts need, on the standard library alone: the tables hold
// UTF-8, the calculation's texts are UTF-16, and a text as it is heard has its blanks collapsed.
#pragma once

#include <string>
#include <string_view>

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Without the blanks around it, and each run of blanks within it one space: a caption or a
// result written with spaces that place it, as it is heard. Blanks are Unicode's white space.
std::u16string simplified(std::u16string_view text);
