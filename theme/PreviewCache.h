#pragma once
// The Preview cache of the Themes folder: "<themes folder>\Preview\<file
// name>" holds a preview load of a theme file, written as ".Trivane". The
// cache's last-write time is set to a stamp of the theme file's size and
// last-write time when the cache was made, so a cache is used only while it
// matches its theme exactly: a theme replaced by another file, even an older
// one, or a cache cut short, is read again and cached anew. The control
// panel's list and the settings page's strip share it. Only themes with
// cursors are cached, so a current cache tells the list builds the file's
// kind without opening it.

#include "CTheme.h"

#include <windows.h>

#include <cstdint>
#include <memory>

// The preview cache of a theme file, in a 260-character buffer; false (and an
// empty buffer) when it does not fit or a part is missing.
bool PreviewCachePath(const wchar_t* themesFolder, const wchar_t* path, wchar_t* buffer);

// The last-write time a cache gets for a theme file of this size and
// last-write time; any change of either gives another stamp.
FILETIME PreviewCacheStamp(uint64_t themeSize, FILETIME themeWritten);

// True when the cache of the theme file of this size and last-write time
// exists and was made from it.
bool PreviewCacheIsCurrent(const wchar_t* themesFolder, const wchar_t* path, uint64_t themeSize,
                           FILETIME themeWritten);

// A preview load of the theme file at path, read from its cache while the
// cache is current, otherwise from the file, then cached; null when the file
// does not load (it then leaves no cache). The Preview folder is made when
// missing.
std::unique_ptr<CTheme> LoadPreviewThroughCache(const wchar_t* themesFolder, const wchar_t* path);
