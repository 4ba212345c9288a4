/*
 * Tests the theme file format byte for byte. A file is a 24-byte header with the magic text, then
 * a chain of 77-byte entries ending in a terminator entry. Each entry holds a 64-byte name, a kind
 * byte, and three little-endian 32-bit fields: data offset, size and next entry. The fixture
 * writes files through the writer into the simulated file system and builds the expected bytes
 * with its own helpers. The tests read the files back through the reader, which matches names
 * regardless of case, and check that damaged files are rejected or their entries skipped.
 */
#include "SkinFixture.h"
#include "framework/Exception.h"
#include "skin/ThemeFileFormat.h"
#include "skin/ThemeFileReader.h"
#include "skin/ThemeFileWriter.h"

#include <cstring>
#include <vector>

namespace {

using namespace orvo;
using namespace orvo::skin;
using Bytes = std::vector<uint8_t>;

// Stores v low byte first at at to at+3, so 150 becomes 150,0,0,0 and -5 becomes its
// two's-complement bytes. at() throws if those bytes are not there.
void put32(Bytes& b, size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

class ThemeFileTest : public SkinFixture {
protected:
    // The inner block ends the writer's life, so it saves before the file is read back. If the
    // file is missing, the expectation fails and empty bytes come back.
    Bytes written(const std::function<void(TskThemeFileWriter&)>& fill) {
        {
            TskThemeFileWriter w("C:\\Themes\\t.skn");
            fill(w);
        } // the writer saves when it goes
        Bytes data;
        EXPECT_TRUE(sim.readFile("C:\\Themes\\t.skn", data));
        return data;
    }
    // The header of a file whose first entry follows at once: header size 24 at byte 12 and first
    // entry offset 24 at byte 20.
    static Bytes header() {
        Bytes h(24, 0);
        std::memcpy(h.data(), "SkinKit_TB", 10);
        put32(h, 12, 24);
        put32(h, 16, 1);
        put32(h, 20, 24);
        return h;
    }
    // Names longer than 64 are cut and shorter ones are padded with zeros. The kind sits at byte
    // 64, and the offset, size and next fields at bytes 65, 69 and 73.
    static Bytes entry(const std::string& name, int kind, int32_t dataOffset, int32_t size, int32_t next) {
        Bytes e(77, 0);
        std::memcpy(e.data(), name.data(), std::min<size_t>(name.size(), 64));
        e[64] = static_cast<uint8_t>(kind);
        put32(e, 65, dataOffset);
        put32(e, 69, size);
        put32(e, 73, next);
        return e;
    }
    // An unnamed entry of kind 2 with no data ends the chain.
    static Bytes terminator() { return entry("", 2, 0, 0, 0); }
    static Bytes cat(std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

TEST_F(ThemeFileTest, EmptyWriterWritesHeaderAndTerminator) {
    const Bytes data = written([](TskThemeFileWriter&) {});
    EXPECT_EQ(data, cat({header(), terminator()}));
    // 24 header bytes plus one 77-byte terminator make 101.
    ASSERT_EQ(data.size(), 101u);
    const auto r = TskThemeFileReader::FromBytes(data.data(), data.size());
    EXPECT_TRUE(r.valid());
    EXPECT_EQ(r.fileCount() + r.integerCount() + r.flagCount() + r.textCount(), 0u);
}

TEST_F(ThemeFileTest, OneIntegerByteForByte) {
    const Bytes data = written([](TskThemeFileWriter& w) { w.AddInteger("FormMinWidthInt", 150); });
    // The integer entry at 24 points to its 4 data bytes at 101 and to its next entry at 105,
    // where the terminator starts, for 24+77+4+77 = 182 bytes.
    EXPECT_EQ(data, cat({header(), entry("FormMinWidthInt", 1, 101, 4, 105), {150, 0, 0, 0}, terminator()}));
    ASSERT_EQ(data.size(), 182u);
    TskThemeFileReader r("C:\\Themes\\t.skn");
    EXPECT_EQ(r.GetInteger("formminwidthint"), 150);
    // An integer the file does not hold reads as -1.
    EXPECT_EQ(r.GetInteger("FormRoundCornerInt"), -1);
}

// Whatever order the pairs are added in, the writer stores files first, then texts, then integers,
// then flags.
TEST_F(ThemeFileTest, KindsAreGroupedFilesTextsIntegersFlags) {
    sim.putFile("C:\\Pics\\a.bmp", "BMxyz");
    const Bytes data = written([](TskThemeFileWriter& w) {
        w.AddBool("Flag", true);
        w.AddInteger("Int", -2);
        w.AddStr("Text", "hello");
        w.AddFile("File", "C:\\Pics\\a.bmp");
        w.AddInteger("int", 7); // the first pair of that name gives the value
    });
    const auto r = TskThemeFileReader::FromBytes(data.data(), data.size());
    ASSERT_TRUE(r.valid());
    const Bytes* file = r.GetFile("FILE");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(file->begin(), file->end()), "BMxyz");
    EXPECT_EQ(r.GetStr("text"), "hello");
    EXPECT_EQ(r.GetInteger("Int"), -2);
    // The file keeps both integer pairs, although only the first one answers a lookup.
    EXPECT_EQ(r.integerCount(), 2u);
    EXPECT_TRUE(r.GetBool("flag"));
    EXPECT_FALSE(r.GetBool("missing"));
    // Entry order: file at 24, text after it, then the integers, then the flag byte 1.
    EXPECT_EQ(data[24 + 64], themefile::File);
    // The text entry comes after the file entry's 77 bytes and its 5 data bytes.
    EXPECT_EQ(data[24 + 77 + 5 + 64], themefile::Text);
    // The flag's single data byte sits just before the terminator.
    EXPECT_EQ(data[data.size() - 77 - 1], 1);
    // The flag entry itself starts 77 bytes before that data byte.
    EXPECT_EQ(data[data.size() - 77 - 1 - 77 + 64], themefile::Flag);
}

// Both names keep only their first 64 characters, so n65 is stored as 64 b's and cannot be found
// by its full name.
TEST_F(ThemeFileTest, NamesAreCutTo64Characters) {
    const std::string n64(64, 'a'), n65 = std::string(64, 'b') + "c";
    const Bytes data = written([&](TskThemeFileWriter& w) {
        w.AddInteger(n64, 1);
        w.AddInteger(n65, 2);
    });
    const auto r = TskThemeFileReader::FromBytes(data.data(), data.size());
    EXPECT_EQ(r.GetInteger(n64), 1);
    EXPECT_EQ(r.GetInteger(std::string(64, 'b')), 2);
    EXPECT_EQ(r.GetInteger(n65), -1);
}

// An explicit Save reports the missing picture by throwing.
TEST_F(ThemeFileTest, MissingEmbeddedFileFailsAnExplicitSave) {
    TskThemeFileWriter w("C:\\Themes\\t.skn");
    w.AddFile("ButtonImage", "C:\\nowhere.bmp");
    EXPECT_THROW(w.Save(), Exception);
}

// A theme file needs the exact ten magic characters in that case, a zero 11th byte and more than
// 11 bytes in all. An empty file or a missing one is not a theme file.
TEST_F(ThemeFileTest, MagicDecidesWhatIsAThemeFile) {
    struct Case {
        std::string contents;
        bool theme;
    };
    const std::string zeros(6, '\0');
    for (const Case& c :
         {Case{std::string("SkinKit_TB\0\0", 12) + "more", true},
          Case{std::string("SkinKit_TB\0", 11) + "xxxxx", true}, Case{"SkinKit_TBx" + zeros, false},
          Case{"", false}, Case{std::string("SkinKit_TB\0", 11), false}, Case{"skinkit_tb" + zeros, false}}) {
        sim.putFile("C:\\t.skn", c.contents);
        EXPECT_EQ(IsSkinThemeFile("C:\\t.skn"), c.theme) << c.contents.size();
    }
    EXPECT_FALSE(IsSkinThemeFile("C:\\missing.skn"));
}

// Damage to the header or to the entry chain rejects the whole file with a status. Damage inside
// one entry keeps the file, but that entry is skipped, so A reads -1.
TEST_F(ThemeFileTest, DamagedFilesAreRejectedOrTheirEntriesSkipped) {
    const Bytes good = cat({header(), entry("A", 1, 101, 4, 105), {5, 0, 0, 0}, terminator()});
    struct Case {
        const char* what;
        Bytes data;
        TskThemeFileStatus status;
        int32_t a; // GetInteger("A") when the file is kept
    };
    Bytes badHeader = good;
    put32(badHeader, 12, 16);
    Bytes firstOutside = good;
    put32(firstOutside, 20, 1000);
    Bytes loop = good;
    // Pointing the next field back at the first entry makes a loop.
    put32(loop, 24 + 73, 24);
    Bytes nextOutside = good;
    // An entry at 170 would need 77 bytes and run past the end of the 182-byte file.
    put32(nextOutside, 24 + 73, 170);
    Bytes negative = good;
    put32(negative, 24 + 73, -5);
    Bytes sizePastEnd = good;
    // A size of 1 << 30 runs past the end; the entry is skipped but the file is kept.
    put32(sizePastEnd, 24 + 69, 1 << 30);
    Bytes intOf3 = good;
    // An integer entry with 3 data bytes is not read as an integer.
    put32(intOf3, 24 + 69, 3);
    Bytes unknownKind = good;
    unknownKind[24 + 64] = 9;
    // Cut to 150 bytes, the terminator at 105 is incomplete, so the chain breaks.
    const Bytes truncated(good.begin(), good.begin() + 150);
    const std::vector<Case> cases = {
        {"written", good, TskThemeFileStatus::Ok, 5},
        {"header size 16", badHeader, TskThemeFileStatus::BadHeaderSize, -1},
        {"shorter than a header", Bytes(good.begin(), good.begin() + 15), TskThemeFileStatus::TooShort, -1},
        {"first entry outside", firstOutside, TskThemeFileStatus::BrokenChain, -1},
        {"next repeats", loop, TskThemeFileStatus::BrokenChain, -1},
        {"next leaves the file", nextOutside, TskThemeFileStatus::BrokenChain, -1},
        {"negative next", negative, TskThemeFileStatus::BrokenChain, -1},
        {"size past the end", sizePastEnd, TskThemeFileStatus::Ok, -1},
        {"integer of 3 bytes", intOf3, TskThemeFileStatus::Ok, -1},
        {"unknown kind", unknownKind, TskThemeFileStatus::Ok, -1},
        {"truncated", truncated, TskThemeFileStatus::BrokenChain, -1},
    };
    for (const Case& c : cases) {
        const auto r = TskThemeFileReader::FromBytes(c.data.data(), c.data.size());
        EXPECT_EQ(r.status(), c.status) << c.what;
        EXPECT_EQ(r.GetInteger("A"), c.a) << c.what;
    }
}

TEST_F(ThemeFileTest, OverlappingEntriesCannotMultiplyTheData) {
    // Many chained entries that all claim the same large data: what is copied stays within the file size.
    Bytes data = header();
    const int count = 100;
    for (int i = 0; i < count; ++i) {
        // Each entry is a file of kind 0 whose data starts at 0 and covers the header and all
        // entries, 24+77*100 = 7724 bytes. Each next field points to the following entry, and the
        // last one points to the terminator.
        const int32_t at = 24 + 77 * i;
        const Bytes e =
            entry("F" + std::to_string(i), 0, 0, 24 + 77 * count, i + 1 < count ? at + 77 : at + 77);
        data.insert(data.end(), e.begin(), e.end());
    }
    const Bytes t = terminator();
    data.insert(data.end(), t.begin(), t.end());
    const auto r = TskThemeFileReader::FromBytes(data.data(), data.size());
    EXPECT_TRUE(r.valid());
    EXPECT_EQ(r.fileCount(), 1u);
}

} // namespace
