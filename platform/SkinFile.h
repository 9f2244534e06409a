#pragma once
// The compressed skin file (*.skn) of the game: a small header and a
// zlib-compressed bundle of named entries, the style sheet "skin.qss" and the
// PNG pictures it names.
//
// Layout, all numbers little-endian:
//   "VQSKIN"  magic, 6 bytes
//   u16       format version (1)
//   u32       size of the bundle uncompressed (at most MaxBundleSize)
//   u32       size of the compressed bundle, which is the rest of the file
//   ...       the bundle, zlib-compressed
// The bundle:
//   u32       number of entries (at most MaxEntries)
//   per entry: u16 name length, name bytes, u32 data length, data bytes
// Every size is checked against what is really there before it is used.

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

struct TSkinEntry {
    std::string Name;
    QByteArray Data;
};

class TSkinFile {
public:
    static constexpr char Magic[] = "VQSKIN";
    static constexpr std::uint16_t FormatVersion = 1;
    static constexpr int HeaderSize = 6 + 2 + 4 + 4;
    static constexpr std::uint32_t MaxBundleSize = 32u * 1024 * 1024;
    static constexpr std::uint32_t MaxEntries = 1024;
    static constexpr std::size_t MaxNameLength = 64;
    static constexpr const char* StyleSheetName = "skin.qss";
    // A skin's style sheet is some kilobytes; the toolkit takes some forty
    // times a sheet's size to parse and apply it.
    static constexpr std::uint32_t MaxStyleSheetSize = 1024 * 1024;

    std::vector<TSkinEntry> Entries;

    // Entry names are plain file names: 1 to 64 letters, digits, '_', '-' and
    // '.', beginning with a letter or digit, and either "skin.qss" or ending in
    // ".png" (or "@2x.png", the picture at twice the pixels of the one named
    // without it). Nothing in a name can reach outside the folder it is
    // unpacked to.
    static bool IsValidEntryName(const std::string& name);

    const TSkinEntry* Find(const std::string& name) const;
    void Add(const std::string& name, const QByteArray& data);

    // The file's bytes. Raises EInvalidGraphic when an entry name is not valid,
    // a name repeats, the style sheet is missing or too large, or the bundle
    // is too large.
    QByteArray Encode() const;
    // Reads a skin file's bytes; fileName only names it in the error, which is
    // EInvalidGraphic "Not a valid skin file: <fileName>" for anything that is
    // not a complete, well-formed skin of this version.
    static TSkinFile Decode(const QByteArray& bytes, const std::string& fileName);

    // Raises EFOpenError "Cannot open file <fileName>" or the error of Decode.
    static TSkinFile LoadFromFile(const std::string& fileName);
    // Writes the file whole or not at all (a link at fileName is replaced,
    // never written through). Raises EFCreateError.
    void SaveToFile(const std::string& fileName) const;
};
