#include "encode/CarriedTags.h"

#include "encode/FileLock.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using TagLib::ByteVector;
using TagLib::String;
namespace ID3v2 = TagLib::ID3v2;

namespace tonquill {

namespace {

// More than any chunk of names holds; a cover picture fits in the first.
constexpr std::uint32_t MostId3Bytes = 64 << 20;
constexpr std::uint32_t MostInfoBytes = 1 << 20;
// A broadcast WAV's description (256 bytes), originator (32), its reference
// (32) and the origination date, "yyyy-mm-dd".
constexpr std::uint32_t BextDescriptionBytes = 256;
constexpr std::uint32_t BextDateOffset = 320;
constexpr std::uint32_t BextBytes = BextDateOffset + 10;

ByteVector readChunk(const fs::path& wav, const ChunkPlace& place, std::uint32_t most)
{
    if (place.size > most)
        return {};
    int error = 0;
    const FileLock file = FileLock::OpenRegular(wav, true, error);
    ByteVector bytes(place.size, '\0');
    if (file.readFully(place.offset, bytes.data(), place.size) != static_cast<long long>(place.size))
        return {};
    return bytes;
}

bool isUtf8(const ByteVector& bytes)
{
    for (unsigned int i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const unsigned int length = lead < 0x80         ? 1
                                    : (lead >> 5) == 6  ? 2
                                    : (lead >> 4) == 14 ? 3
                                    : (lead >> 3) == 30 ? 4
                                                        : 0;
        if (length == 0 || (length > 1 && lead < 0xC2) || i + length > bytes.size())
            return false;
        for (unsigned int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Windows-1252, the text of older Windows tools: Latin-1 but for 0x80-0x9F.
String fromWindows1252(const ByteVector& bytes)
{
    static constexpr std::array<wchar_t, 32> High{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::wstring text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : wchar_t(byte);
    }
    return String(text);
}

// A text field of a WAV chunk: up to its first NUL, UTF-8 when it is valid
// UTF-8 (as ffmpeg writes), else Windows-1252.
String decodeText(const ByteVector& field)
{
    const int nul = field.find('\0');
    const ByteVector bytes = nul < 0 ? field : field.mid(0, unsigned(nul));
    return (isUtf8(bytes) ? String(bytes, String::UTF8) : fromWindows1252(bytes)).stripWhiteSpace();
}

// Plain ASCII stays one byte a letter; anything else is UTF-16, which every
// reader of ID3v2.3 takes.
String::Type encodingFor(const String& text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
    return ascii ? String::Latin1 : String::UTF16;
}

bool hasFrame(const ID3v2::Tag& tag, std::initializer_list<const char*> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const char* id) { return !tag.frameList(id).isEmpty(); });
}

void fillText(ID3v2::Tag& tag, const char* id, const String& text)
{
    if (text.isEmpty() || hasFrame(tag, {id}))
        return;
    auto* frame = new ID3v2::TextIdentificationFrame(ByteVector(id), encodingFor(text));
    frame->setText(text);
    tag.addFrame(frame);
}

void fillComment(ID3v2::Tag& tag, const String& text)
{
    if (text.isEmpty() || hasFrame(tag, {"COMM"}))
        return;
    auto* frame = new ID3v2::CommentsFrame(encodingFor(text));
    frame->setLanguage("eng");
    frame->setText(text);
    tag.addFrame(frame);
}

// The year of a date such as "2024", "2024-05-01" or "2024:05:01".
String yearOf(const String& date)
{
    const String year = date.substr(0, 4);
    const bool digits = year.size() == 4 && std::all_of(year.begin(), year.end(),
                                                        [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    return digits ? year : String();
}

void fillYear(ID3v2::Tag& tag, const String& date)
{
    if (!hasFrame(tag, {"TDRC", "TYER"}))
        fillText(tag, "TYER", yearOf(date));
}

// An ID3v2 tag kept whole in a chunk: each frame moves into the new tag.
void takeId3(ID3v2::Tag& tag, const ByteVector& chunk)
{
    if (chunk.isEmpty())
        return;
    TagLib::ByteVectorStream stream(chunk);
    TagLib::MPEG::File file(&stream, ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return;
    ID3v2::Tag* source = file.ID3v2Tag();
    // Plain pointers: a copy of TagLib's list would share its duty to delete them.
    const ID3v2::FrameList& owned = source->frameList();
    const std::vector<ID3v2::Frame*> frames(owned.begin(), owned.end());
    for (ID3v2::Frame* frame : frames) {
        source->removeFrame(frame, false);
        tag.addFrame(frame);
    }
}

// The text fields of the INFO lists, by their ids ("INAM", "IART" ...).
using InfoFields = std::map<std::string, String>;

bool isFieldAt(const ByteVector& list, unsigned int at)
{
    if (at > list.size() || list.size() - at < 8)
        return false;
    return std::all_of(list.begin() + at, list.begin() + at + 4, [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
}

// Adds the fields of one INFO list ("INFO" and its fields) that are not
// known yet: where a field comes twice, the first value stays. A field that
// runs past the list's end ends it; a missing pad byte after a field of odd
// size does not.
void readInfo(const ByteVector& list, bool bigEndian, InfoFields& fields)
{
    for (unsigned int at = 4; isFieldAt(list, at);) {
        const unsigned int size = list.toUInt(at + 4, bigEndian);
        if (size > list.size() - at - 8)
            return;
        if (const String text = decodeText(list.mid(at + 8, size)); !text.isEmpty())
            fields.emplace(std::string(list.data() + at, 4), text);
        at += 8 + size + (size & 1);
        if ((size & 1) && !isFieldAt(list, at) && isFieldAt(list, at - 1))
            --at;
    }
}

String fieldOf(const InfoFields& fields, const char* id)
{
    const auto found = fields.find(id);
    return found == fields.end() ? String() : found->second;
}

void takeInfo(ID3v2::Tag& tag, const InfoFields& info)
{
    fillText(tag, "TIT2", fieldOf(info, "INAM"));
    fillText(tag, "TPE1", fieldOf(info, "IART"));
    fillText(tag, "TALB", fieldOf(info, "IPRD"));
    fillText(tag, "TCON", fieldOf(info, "IGNR"));
    fillText(tag, "TCOP", fieldOf(info, "ICOP"));
    const String track = fieldOf(info, "ITRK");
    fillText(tag, "TRCK", track.isEmpty() ? fieldOf(info, "IPRT") : track);
    fillYear(tag, fieldOf(info, "ICRD"));
    fillComment(tag, fieldOf(info, "ICMT"));
}

void takeBext(ID3v2::Tag& tag, const ByteVector& chunk)
{
    if (chunk.size() < BextBytes)
        return;
    fillComment(tag, decodeText(chunk.mid(0, BextDescriptionBytes)));
    fillYear(tag, decodeText(chunk.mid(BextDateOffset, 10)));
}

} // namespace

CarriedTags CarriedTags::Read(const fs::path& wav, const WavTagChunks& chunks)
{
    CarriedTags carried;
    if (chunks.empty())
        return carried;
    ID3v2::Tag tag;
    if (chunks.id3)
        takeId3(tag, readChunk(wav, *chunks.id3, MostId3Bytes));
    InfoFields info;
    for (const ChunkPlace& list : chunks.info)
        readInfo(readChunk(wav, list, MostInfoBytes), chunks.bigEndian, info);
    takeInfo(tag, info);
    if (chunks.bext)
        takeBext(tag,
                 readChunk(wav, {chunks.bext->offset, std::min(chunks.bext->size, BextBytes)}, BextBytes));
    if (tag.frameList().isEmpty())
        return carried;
    const ByteVector rendered = tag.render(ID3v2::v3);
    carried.m_tag.assign(rendered.begin(), rendered.end());
    return carried;
}

} // namespace tonquill
