#include "PaletteFile.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace dov {

namespace {

constexpr std::string_view kHeader[kPaletteHeaderLines] = {"JASC-PAL", "0100", "256"};

// Splits bytes into lines ended by CR LF, LF or CR; a last line without an ending counts too.
class LineCursor {
  public:
    explicit LineCursor(std::span<const uint8_t> bytes)
        : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

    // The next line without its ending, or nothing at the end of the text.
    std::optional<std::string_view> Next() {
        if (at_ >= text_.size())
            return std::nullopt;
        const std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end;
        if (at_ < text_.size() && text_[at_] == '\r')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '\n')
            ++at_;
        return line;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A text for a message, cut short when long.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal whole number of 16 bits: optional sign, digits, blanks around it.
std::optional<int> ParseInt16(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 32768)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

// The component a number's text gives, when it is readable and fits the stored byte.
std::optional<uint8_t> ComponentFromText(std::string_view text, std::string& why) {
    const std::optional<int> value = ParseInt16(text);
    if (!value) {
        why = "unreadable number " + Quoted(text);
        return std::nullopt;
    }
    const int component = FileValueToComponent(*value);
    if (component < 0 || component > 255) {
        why = "number out of range " + Quoted(text);
        return std::nullopt;
    }
    return static_cast<uint8_t>(component);
}

// Takes one colour line into entry: red, then green, then blue, each stored as soon as it is read.
bool ReadColourLine(std::string_view line, PaletteEntry& entry, std::string& why) {
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos)
        return true;
    const std::optional<uint8_t> red = ComponentFromText(line.substr(0, first), why);
    if (!red)
        return false;
    entry.r = *red;
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos)
        return true;
    const std::optional<uint8_t> green = ComponentFromText(line.substr(first + 1, second - first - 1), why);
    if (!green)
        return false;
    entry.g = *green;
    const std::optional<uint8_t> blue = ComponentFromText(line.substr(second + 1), why);
    if (!blue)
        return false;
    entry.b = *blue;
    return true;
}

void AppendLine(std::vector<uint8_t>& out, std::string_view line) {
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

} // namespace

int ComponentToFileValue(int component) {
    return ComponentToByte(component);
}

int FileValueToComponent(int value) {
    // Floor division, then the remainder decides: above a half rounds up, a half goes to the even side.
    int quotient = value / 4;
    int remainder = value % 4;
    if (remainder < 0) {
        remainder += 4;
        quotient -= 1;
    }
    if (remainder > 2 || (remainder == 2 && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

std::vector<uint8_t> FormatPaletteFile(const PaletteColours& palette) {
    std::vector<uint8_t> out;
    out.reserve(kPaletteFileLines * 14);
    for (std::string_view line : kHeader)
        AppendLine(out, line);
    for (const PaletteEntry& colour : palette) {
        const std::string line = std::to_string(ComponentToFileValue(colour.r)) + ' ' +
                                 std::to_string(ComponentToFileValue(colour.g)) + ' ' +
                                 std::to_string(ComponentToFileValue(colour.b));
        AppendLine(out, line);
    }
    return out;
}

PaletteReadResult ParsePaletteFile(std::span<const uint8_t> bytes, PaletteColours& palette) {
    PaletteReadResult result;
    LineCursor lines(bytes);
    int lineNumber = 0;
    auto stop = [&](std::string message) {
        result.Line = lineNumber;
        result.Read = FileResult::Failed(
            QString::fromStdString("line " + std::to_string(lineNumber) + ": " + std::move(message)));
        return result;
    };
    std::string_view header[kPaletteHeaderLines];
    for (std::string_view& line : header) {
        ++lineNumber;
        const std::optional<std::string_view> next = lines.Next();
        if (!next)
            return stop("too few lines");
        line = *next;
    }
    // A shorter palette says so in its header; any other header means the 256 colours of the layout.
    if (TrimBlanks(header[0]) == kHeader[0]) {
        const std::optional<int> count = ParseInt16(header[2]);
        if (count && *count >= 1 && *count < 256)
            result.Colours = *count;
    }
    for (PaletteEntry& entry : std::span(palette).first(std::size_t(result.Colours))) {
        ++lineNumber;
        const std::optional<std::string_view> line = lines.Next();
        if (!line)
            return stop("too few lines");
        std::string why;
        if (!ReadColourLine(*line, entry, why))
            return stop(why);
        ++result.ColoursRead;
    }
    return result;
}

std::string ShortPaletteNote(const PaletteReadResult& result) {
    if (!result.Read || result.Colours >= 256)
        return {};
    const std::string n = std::to_string(result.Colours);
    return "the palette file has " + n + (result.Colours == 1 ? " colour" : " colours") + ": entries 1 to " +
           n + " were read, entries " + std::to_string(result.Colours + 1) + " to 256 stay as they were";
}

} // namespace dov
