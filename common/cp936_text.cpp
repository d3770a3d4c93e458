#include "common/cp936_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zm {
namespace {

// iconv descriptors are costly to open and not thread-safe to share, so each thread keeps one
// per direction for its lifetime.
class Converter {
 public:
  // skipUnit: how many input bytes one unconvertible unit spans (2 for UTF-16 input).
  Converter(const char* to, const char* from, std::size_t skipUnit = 1)
      : cd_(iconv_open(to, from)), skipUnit_(skipUnit) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in, replacing each byte that cannot be converted with `replacement` (in the
  // target encoding) and going on after it; without a replacement, none.
  std::optional<std::string> Convert(std::string_view in,
                                     std::optional<std::string_view> replacement) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 8);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char chunk[4096];
    while (srcLeft > 0) {
      char* dst = chunk;
      std::size_t dstLeft = sizeof chunk;
      const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(chunk, static_cast<std::size_t>(dst - chunk));
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one unit of input and mark the loss.
      if (!replacement) return std::nullopt;
      out.append(*replacement);
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      const std::size_t skip = skipUnit_ < srcLeft ? skipUnit_ : srcLeft;
      src += skip;
      srcLeft -= skip;
    }
    return out;
  }

 private:
  iconv_t cd_;
  std::size_t skipUnit_;
};

Converter& Gb18030ToUtf16() {
  thread_local Converter c("UTF-16LE", "GB18030");
  return c;
}
Converter& Utf16ToGb18030() {
  thread_local Converter c("GB18030", "UTF-16LE", 2);
  return c;
}
Converter& Gb18030ToUtf8() {
  thread_local Converter c("UTF-8", "GB18030");
  return c;
}
Converter& Utf8ToGb18030() {
  thread_local Converter c("GB18030", "UTF-8");
  return c;
}

constexpr std::string_view kUtf16Replacement("\xFD\xFF", 2);  // U+FFFD, little endian
constexpr std::string_view kUtf8Replacement("\xEF\xBF\xBD", 3);

std::u16string BytesToU16(const std::string& le) {
  std::u16string out(le.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(le[2 * i]) |
                                   (static_cast<unsigned char>(le[2 * i + 1]) << 8));
  }
  return out;
}

}  // namespace

std::u16string Cp936ToUtf16(std::string_view bytes) {
  return BytesToU16(*Gb18030ToUtf16().Convert(bytes, kUtf16Replacement));
}

std::string Utf16ToCp936(std::u16string_view text) {
  std::string le(text.size() * 2, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    le[2 * i] = static_cast<char>(text[i] & 0xFF);
    le[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return *Utf16ToGb18030().Convert(le, "?");
}

std::string Cp936ToUtf8(std::string_view bytes) {
  return *Gb18030ToUtf8().Convert(bytes, kUtf8Replacement);
}

std::string Utf8ToCp936(std::string_view utf8) { return *Utf8ToGb18030().Convert(utf8, "?"); }

std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8) {
  return Utf8ToGb18030().Convert(utf8, std::nullopt);
}

std::size_t Cp936CharLength(std::string_view bytes, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(pos);
  if (lead < 0x81 || lead == 0xFF || pos + 1 >= bytes.size()) return 1;
  const unsigned char second = at(pos + 1);
  if (second >= 0x30 && second <= 0x39) {
    // Four-byte GB18030: lead, digit, lead-range byte, digit.
    if (pos + 3 < bytes.size() && at(pos + 2) >= 0x81 && at(pos + 2) <= 0xFE &&
        at(pos + 3) >= 0x30 && at(pos + 3) <= 0x39) {
      return 4;
    }
    return 1;
  }
  if (second >= 0x40 && second != 0x7F && second != 0xFF) return 2;
  return 1;
}

std::size_t Cp936CharCount(std::string_view bytes) {
  std::size_t count = 0;
  ForEachCp936Char(bytes, [&](std::string_view) { ++count; });
  return count;
}

char16_t FirstUtf16Unit(std::string_view bytes) {
  if (bytes.empty()) return u'\0';
  const std::u16string first = Cp936ToUtf16(bytes.substr(0, Cp936CharLength(bytes, 0)));
  return first.empty() ? u'\0' : first.front();
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return text.substr(begin, end - begin);
}

void SetAsciiCase(std::string& text, bool upper) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Cp936CharLength(text, pos);
    if (length == 1) {
      char& c = text[pos];
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    pos += length;
  }
}

}  // namespace zm
