// What a screen reader is told of the results after a Design: the results written, in Persian,
// as the captions beside them, and then in English. No toolkit here: the window tells these
// words, and the web page is written with them.
#pragma once

#include "design_command.h"

#include <string>

struct Announcement
{
    std::u16string persian; // told as the name
    std::u16string english; // told as the description
};

// The words of the announcement: all results, or where the Design wrote nothing else (no row
// selected), the request for a support condition and the practical limit. The English words have
// the numbers in ASCII digits.
Announcement resultAnnouncement(const ResultTexts &results);
