#include "tools/zmcode/ideal_listing.h"

#include <cinttypes>
#include <string>

#include "common/cp936_text.h"
#include "typing/core/ideal.h"
#include "typing/core/practice_text.h"
#include "typing/core/text_decoding.h"

namespace zm::tools {

void WriteIdealListing(const typing::CandidateTable& table, std::string_view utf8, std::FILE* out) {
  const typing::PracticeText text(table, typing::TypingBytesFromUtf8(utf8));
  const typing::Ideal ideal(table, text);
  // The items go out as one converted block: one conversion per line would cost more than the
  // segmentation itself.
  std::string listing;
  listing.reserve(text.Bytes().size() * 3);
  for (std::size_t pos = 0; pos < text.Size();) {
    const typing::IdealItem item = ideal.ItemAt(pos);
    listing += text.Span(item.begin, item.end);
    listing += '\t';
    listing += typing::CodeWithSelection(item);
    listing += '\n';
    pos = item.end;
  }
  const std::string utf8Listing = Cp936ToUtf8(listing);
  std::fwrite(utf8Listing.data(), 1, utf8Listing.size(), out);
  std::fprintf(out, "%" PRIu64 " keys, %zu characters, ideal code length %.4f, %zu uncoded\n",
               ideal.TotalKeys(), text.Size(), ideal.CodeLength(), text.Uncoded());
}

}  // namespace zm::tools
