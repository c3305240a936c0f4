/*
 * Reads everything a codec driver tells about itself into plain members while the object is built.
 * The description comes from the driver id alone; the formats need the driver opened, and it is
 * closed again before construction ends. Failures are raised as EACMCodecError through check, and
 * only an entry that was read completely joins the codec list.
 */
#include "TkaCodec.h"

#include "AudioConsts.h"
#include "CheckMMError.h"
#include "CodecList.h"
#include "EACMCodecError.h"
#include "TkaWaveFormat.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Where a wave format keeps its count of extra bytes (cbSize).
constexpr size_t ExtraSizeOffset = 16;

// A field filled to its last character has no terminator, so the search stops at N: four
// characters holding "ab" and a zero give "ab", and a full "abcd" gives all four.
template <size_t N>
std::string text(const char (&field)[N])
{
    return std::string(field, std::find(field, field + N, '\0'));
}

void check(MMRESULT code, const char* context)
{
    CheckMMError<EACMCodecError>(code, context);
}

} // namespace

TkaCodec::TkaCodec(HACMDRIVERID driverId)
    : driverId_(driverId)
{
    AcmDriverLayer& layer = acmDriverLayer();
    check(layer.DriverDetails(driverId_, details_), AudioConsts::DriverDetails);
    check(layer.DriverPriority(driverId_, priority_), AudioConsts::DriverPriority);
    const uint32_t flags = details_.fdwSupport;
    support_.Codec = flags & ACMDRIVERDETAILS_SUPPORTF_CODEC;
    support_.Converter = flags & ACMDRIVERDETAILS_SUPPORTF_CONVERTER;
    support_.Filter = flags & ACMDRIVERDETAILS_SUPPORTF_FILTER;
    support_.Hardware = flags & ACMDRIVERDETAILS_SUPPORTF_HARDWARE;
    support_.Async = flags & ACMDRIVERDETAILS_SUPPORTF_ASYNC;
    support_.Local = flags & ACMDRIVERDETAILS_SUPPORTF_LOCAL;
    support_.Disabled = flags & ACMDRIVERDETAILS_SUPPORTF_DISABLED;
    shortName_ = text(details_.szShortName);
    longName_ = text(details_.szLongName);
    notice_ = text(details_.szNotice);
    licensing_ = text(details_.szLicensing);
    features_ = text(details_.szFeatures);

    HACMDRIVER driver = 0;
    check(layer.OpenDriver(driver, driverId_), AudioConsts::OpenDriver);
    // The driver is closed whatever happens; a failing close discards the entry too.
    try {
        readFormats(layer, driver);
    } catch (...) {
        // If closing fails as well, its error replaces the one from reading the formats.
        check(layer.CloseDriver(driver), AudioConsts::CloseDriver);
        throw;
    }
    check(layer.CloseDriver(driver), AudioConsts::CloseDriver);
    // Registering comes last because a constructor that throws runs no destructor, so nothing
    // would take the entry off the list again.
    RegisterCodec(this);
}

TkaCodec::~TkaCodec()
{
    UnregisterCodec(this);
}

void TkaCodec::readFormats(AcmDriverLayer& layer, HACMDRIVER driver)
{
    check(layer.MaxFormatSize(driver, maxFormatSize_), AudioConsts::FormatSize);
    // A smaller answer is raised to the 18-byte header, which keeps the extra size from going
    // negative and leaves room for the count at bytes 16 and 17. An answer of 50 gives 32 extra
    // bytes; an answer of 10 becomes 18 with none.
    maxFormatSize_ = std::max<uint32_t>(maxFormatSize_, TkaWaveFormat::HeaderSize);
    maxExtraSize_ = int32_t(maxFormatSize_) - TkaWaveFormat::HeaderSize;

    std::vector<uint8_t> work(maxFormatSize_, 0);
    // The count field has 16 bits, so a larger extra size is capped and not wrapped.
    qToLittleEndian(uint16_t(std::min<int32_t>(maxExtraSize_, 0xFFFF)), work.data() + ExtraSizeOffset);
    AcmFormatDetails details;
    details.pwfx = work.data();
    details.cbwfx = maxFormatSize_;
    check(layer.EnumFormats(driver, details,
              [this](const AcmFormatDetails& format) {
                  // A driver that claims more extra bytes than its largest format holds
                  // is not trusted past the end of the block.
                  const size_t length = std::min<size_t>(
                      TkaWaveFormat::HeaderSize + qFromLittleEndian<uint16_t>(format.pwfx + ExtraSizeOffset), maxFormatSize_);
                  // Each block has the full size, with zeros after the copied part. With a largest
                  // size of 50, a count of 2 copies 20 bytes and leaves 30 zeros, while a count of
                  // 40 would need 58 and is cut to 50.
                  std::vector<uint8_t> block(maxFormatSize_);
                  std::memcpy(block.data(), format.pwfx, length);
                  formats_.push_back({ text(format.szFormat), std::move(block) });
                  return true;
              }),
        AudioConsts::EnumerateFormats);
}
