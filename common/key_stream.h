#pragma once
// The scrambler's key bytes, drawn once per process. Every read and write re-seeds the
// generator with the same seed, so every file meets the same key stream: drawing it again for
// each file, byte by byte, only repeated the same work. The stream is kept as a mask as long
// as the text (key byte j at index 3j, zero between), which XORs a whole text at memory speed.
// The mask lies in pages of its own outside the heap: drawn anew in the middle of a long
// session, a heap block would sit above the save buffers freed before it and keep them from
// going back to the system (4 to 5 MB more over a soak of 100,000 answers).

#include <cstddef>
#include <memory>
#include <mutex>

#include "common/scrambler.h"

namespace zm {

class KeyStream {
 public:
  // XORs bytes[0], bytes[3], bytes[6], ... with key bytes 0, 1, 2, ... of the freshly seeded
  // generator, as ScrambleByte would one by one. Safe to call from several threads at once.
  void Apply(char* bytes, std::size_t size);

  // How many bytes of text the drawn mask covers; it grows when a longer text needs it.
  std::size_t Length();

 private:
  struct Mask {
    explicit Mask(std::size_t length);
    ~Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    char* bytes = nullptr;
    std::size_t size = 0;
  };

  std::shared_ptr<const Mask> MaskCovering(std::size_t size);

  std::mutex mutex_;
  // Never changed once published: a reader keeps the mask it took while a longer one replaces
  // it for later readers.
  std::shared_ptr<const Mask> mask_ = std::make_shared<const Mask>(0);
  ScramblerState generator_{kScramblerSeed};  // where the mask's last key byte left it
};

// The stream that every scrambled file of the process goes through.
KeyStream& SharedKeyStream();

}  // namespace zm
