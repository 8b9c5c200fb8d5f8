// Whether the program runs under a leak checker (AddressSanitizer or
// LeakSanitizer), which reports as a leak whatever is never freed: there the
// process frees everything before it ends, where it otherwise leaves that to
// the system.
#pragma once

namespace tintwright::platform {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__)
inline constexpr bool leakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
inline constexpr bool leakChecked = true;
#else
inline constexpr bool leakChecked = false;
#endif
#else
inline constexpr bool leakChecked = false;
#endif

} // namespace tintwright::platform
