#pragma once

#include "support/LaidOutMarkup.h"

#include <cstdint>
#include <string>
#include <vector>

/// Words of different lengths, each of them once.
std::string Words(int nFirst, int nCount);

std::vector<std::string> SplitWords(const std::string& sText);

/// A picture of its own size, which loads, so that a paint draws it.
std::string Photo(int nWidth, int nHeight, const std::string& sAttributes = {});
std::string Left(int nWidth, int nHeight);
std::string Right(int nWidth, int nHeight);

/// What a reader would find wrong with a layout: a picture over another one; a text, list marker,
/// rule or table over a float; a marker over a text or over another marker; a text over another
/// text; a table's frame or a rule across a word; a rule of no width; words lost, doubled or,
/// unless any order will do, out of order. Empty when nothing is. The page is laid out again.
/// Blanks at the end of a text are left out. The markers and pictures of table cells count as those
/// of the page. A floating table is drawn after the words that follow it on its line.
enum class WordOrder { KEPT, ANY };
std::string FindLayoutFault(LaidOutMarkup& sPage, const std::string& sMarkup, uint32_t nWidth,
                            WordOrder eOrder = WordOrder::KEPT);
