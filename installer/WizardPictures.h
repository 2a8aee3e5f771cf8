#pragma once
// The wizard's own pictures, drawn here as the bytes of 24-bit Windows bitmap files: the banner
// across the top of every page (500 × 64, white where the heading and detail line stand, a
// blue disc at the right end) and the folder on the folder page (32 × 32, a yellow folder on a
// magenta background that its bottom-left pixel makes transparent).

#include "core/Text.h"

inline constexpr int BannerWidth = 500;
inline constexpr int BannerHeight = 64;
inline constexpr int FolderPictureSize = 32;

TBytes BannerPicture();
TBytes FolderPicture();
