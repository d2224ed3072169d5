// Reading a ".Trivane" file: every size in the header is checked against the
// file and the limits before anything is allocated.

#include "FileRetry.h"
#include "ScopedWin.h"
#include "ThemeContainer.h"
#include "ThemeFileNames.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{

// Reads in pieces of at most 0x40000000 bytes because ReadFile takes a DWORD count. Any short read
// or error gives false, so a file that shrank after its size was taken fails instead of passing as
// read.
bool ReadExactly(HANDLE file, uint8_t* data, uint64_t size)
{
    while (size > 0) {
        DWORD chunk = static_cast<DWORD>(std::min<uint64_t>(size, 0x40000000));
        DWORD got = 0;
        if (!ReadFile(file, data, chunk, &got, nullptr) || got != chunk)
            return false;
        data += chunk;
        size -= chunk;
    }
    return true;
}

// Accepts versions 2000 through 2002 inclusive, so a header from a newer writer is refused.
bool IsLoadableVersion(uint32_t version)
{
    return version >= kThemeFileOldestVersion && version <= kThemeFileVersion;
}

// The body as a stored or compressed source over the given bytes.
std::unique_ptr<ThemeBodySource> BodySource(
    const ThemeFileHeader& header, uint64_t readSize, ByteSource read)
{
    // A compressed body is read by CompressedSize, which ThemeBodyReadSize already gave as
    // readSize, so only the stored source needs readSize passed in.
    if (header.CompressedSize != 0)
        return std::make_unique<InflatingBodySource>(std::move(read), header);
    return std::make_unique<StoredBodySource>(std::move(read), readSize);
}

// An open container: its header, and its body read from the file on demand.
struct OpenedContainer {
    // Body reads through a lambda holding File's raw handle, so File must stay open until every
    // needed read from Body is done.
    ScopedFile File;
    ThemeFileHeader Header {};
    std::unique_ptr<ThemeBodySource> Body;
};

int OpenContainer(const wchar_t* path, OpenedContainer* opened)
{
    opened->File.Reset(CreateFileRetry(
        path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    HANDLE file = opened->File.Get();
    LARGE_INTEGER fileSize {};
    if (!opened->File || !GetFileSizeEx(file, &fileSize)
        || fileSize.QuadPart < static_cast<LONGLONG>(sizeof(ThemeFileHeader)))
        return 0;
    uint8_t headerBytes[sizeof(ThemeFileHeader)];
    if (!ReadExactly(file, headerBytes, sizeof(headerBytes))
        || !ReadThemeFileHeader(headerBytes, sizeof(headerBytes), &opened->Header)
        || !IsLoadableVersion(opened->Header.Version))
        return 0;
    // Cannot go negative, because the size was checked against 184 above; a 1,000-byte file leaves
    // 816 bytes available.
    uint64_t available = static_cast<uint64_t>(fileSize.QuadPart) - sizeof(ThemeFileHeader);
    uint64_t readSize = 0;
    if (!ThemeBodyReadSize(opened->Header, available, &readSize))
        return 0;
    opened->Body = BodySource(opened->Header, readSize,
        [file](uint8_t* data, size_t size) { return ReadExactly(file, data, size); });
    return 1;
}

// What a preview made goes into the theme only when the whole preview worked.
void AdoptPreview(CTheme& theme, CTheme& loaded)
{
    for (HeapText CTheme::*text : kThemeTextFileOrder) {
        if (loaded.*text)
            theme.*text = std::move(loaded.*text);
    }
    for (auto& cursor : loaded.Cursors)
        theme.AddCursor(std::move(cursor));
    for (size_t i = 0; i < kMouseEventCount; ++i) {
        if (loaded.Effects[i])
            theme.Effects[i] = std::move(loaded.Effects[i]);
        if (loaded.Sounds[i])
            theme.Sounds[i] = std::move(loaded.Sounds[i]);
    }
    for (size_t i = 0; i < kTrailSlotCount; ++i) {
        if (loaded.Trails[i])
            theme.Trails[i] = std::move(loaded.Trails[i]);
    }
    theme.ContentFlags = loaded.ContentFlags;
    theme.UnsupportedWarned = loaded.UnsupportedWarned;
}

} // namespace

bool ThemeBodyReadSize(const ThemeFileHeader& header, uint64_t available, uint64_t* size)
{
    // Rejects a BodySize over 256 MiB before anything is allocated for it.
    if (header.BodySize > kMaxThemeBodySize)
        return false;
    if (header.CompressedSize == 0) {
        // A stored body cut short is read as far as it goes.
        *size = std::min<uint64_t>(header.BodySize, available);
        return true;
    }
    // The compressed bytes must fit in the file, and the claimed ratio must be possible:
    // CompressedSize 100 allows a BodySize of up to 103,200.
    if (header.CompressedSize > available
        || header.BodySize > kMaxInflateRatio * header.CompressedSize)
        return false;
    *size = header.CompressedSize;
    return true;
}

int UnpackThemeBody(const ThemeFileHeader& header, ByteBuffer packed, ByteBuffer* body)
{
    if (header.CompressedSize == 0) {
        *body = std::move(packed);
        return 1;
    }
    if (packed.Size != header.CompressedSize)
        return 0;
    size_t position = 0;
    return InflateThemeBody(
        header,
        [&packed, &position](uint8_t* data, size_t size) {
            // Position never exceeds Size, so the subtraction cannot wrap; a request past the end
            // of packed fails the inflate.
            if (size > packed.Size - position)
                return false;
            std::memcpy(data, packed.Data.get() + position, size);
            position += size;
            return true;
        },
        body);
}

int InflateThemeBody(const ThemeFileHeader& header, const ByteSource& source, ByteBuffer* body)
{
    InflatingBodySource inflater(source, header);
    if (!inflater.ReachWhole())
        return 0;
    *body = inflater.Take();
    return 1;
}

int CTheme::LoadContainer(const wchar_t* path, int preview)
{
    // FilePath is set even when the load then fails; a null path becomes empty.
    FilePath = path ? path : L"";
    try {
        OpenedContainer container;
        if (!OpenContainer(FilePath.c_str(), &container))
            return 0;
        // A preview parses into a scratch theme, so a failure leaves this theme untouched;
        // AdoptPreview runs only after a successful parse.
        if (preview) {
            // Read only as far as the records are wanted.
            CTheme loaded;
            // Copied in here and back out by AdoptPreview, so the flag's state carries across the
            // preview.
            loaded.UnsupportedWarned = UnsupportedWarned;
            if (!ParseThemeBodyFrom(&loaded, container.Header, *container.Body, preview))
                return 0;
            AdoptPreview(*this, loaded);
        } else {
            // A full load takes the whole body into memory first, so the file can be closed before
            // parsing.
            if (!container.Body->ReachWhole())
                return 0;
            container.File.Reset();
            // A body of too many records is refused; nothing of it stays.
            if (!ParseThemeBodyFrom(this, container.Header, *container.Body, preview)) {
                Clear();
                return 0;
            }
        }
        // A missing or empty Name is replaced with the file's title.
        if (!Name || Name[0] == L'\0')
            Name = DuplicateText(FileTitleOf(FilePath).c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
