#include "common/key_stream.h"

#include <cstdint>
#include <cstring>

namespace zm {
namespace {
// A longer mask is drawn in steps of this many bytes, so that a document that grows by a few
// bytes at each save does not draw a new mask at each save.
constexpr std::size_t kGrowthStep = 3 * 65536;
}  // namespace

std::shared_ptr<const std::string> KeyStream::MaskCovering(std::size_t size) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (mask_->size() >= size) return mask_;
  const std::size_t length = (size + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
  auto longer = std::make_shared<std::string>(length, '\0');
  std::memcpy(longer->data(), mask_->data(), mask_->size());
  // The old length is a multiple of 3, so the draws go on from the key byte after the last.
  for (std::size_t i = mask_->size(); i < length; i += 3) {
    (*longer)[i] = static_cast<char>(ScrambleByte(generator_, 0));
  }
  mask_ = std::move(longer);
  return mask_;
}

void KeyStream::Apply(char* bytes, std::size_t size) {
  const std::shared_ptr<const std::string> mask = MaskCovering(size);
  const char* key = mask->data();
  // A plain loop over whole bytes, which the compiler turns into wide XORs.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i]);
}

std::size_t KeyStream::Length() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mask_->size();
}

KeyStream& SharedKeyStream() {
  static KeyStream stream;
  return stream;
}

}  // namespace zm
