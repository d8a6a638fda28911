#pragma once

#include "runtime/display/Picture.h"

/// Between texts, the small subset of HTML that text fields speak, and runs.
namespace lunvasso {

std::vector<TextRun> plainRuns(std::string_view text, const TextFormat& format);
std::vector<TextRun> readHtml(std::string_view html, const TextFormat& format);
std::string writeHtml(const std::vector<TextRun>& runs, const TextFormat& format);

} // namespace lunvasso
