// The libFuzzer entry of one fuzz target; FUZZ_CHECK names the reader check it drives
// (fuzz/CMakeLists.txt builds one target per check).
#include "fuzz/ReaderChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tactavo::FUZZ_CHECK({reinterpret_cast<const char*>(data), size});
    return 0;
}
