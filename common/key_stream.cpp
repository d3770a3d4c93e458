#include "common/key_stream.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace zm {
namespace {
// A longer mask is drawn in steps of this many bytes, so that a document that grows by a few
// bytes at each save does not draw a new mask at each save.
constexpr std::size_t kGrowthStep = 3 * 65536;
}  // namespace

KeyStream::Mask::Mask(std::size_t length) : size(length) {
  if (length == 0) return;
  // Fresh anonymous pages read as zeros: the bytes between key bytes need no writing.
  void* pages = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  bytes = static_cast<char*>(pages);
}

KeyStream::Mask::~Mask() {
  if (bytes != nullptr) ::munmap(bytes, size);
}

std::shared_ptr<const KeyStream::Mask> KeyStream::MaskCovering(std::size_t size) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (mask_->size >= size) return mask_;
  auto longer = std::make_shared<Mask>((size + kGrowthStep - 1) / kGrowthStep * kGrowthStep);
  if (mask_->size > 0) std::memcpy(longer->bytes, mask_->bytes, mask_->size);
  // The old length is a multiple of 3, so the draws go on from the key byte after the last.
  for (std::size_t i = mask_->size; i < longer->size; i += 3) {
    longer->bytes[i] = static_cast<char>(ScrambleByte(generator_, 0));
  }
  mask_ = std::move(longer);
  return mask_;
}

void KeyStream::Apply(char* bytes, std::size_t size) {
  const std::shared_ptr<const Mask> mask = MaskCovering(size);
  const char* key = mask->bytes;
  // A plain loop over whole bytes, which the compiler turns into wide XORs.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i]);
}

std::size_t KeyStream::Length() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mask_->size;
}

KeyStream& SharedKeyStream() {
  static KeyStream stream;
  return stream;
}

}  // namespace zm
