/*
 * Builds the description of one codec driver from queries to the driver layer. The constructor
 * reads details and priority by driver id, then opens the driver just long enough for readFormats
 * to copy its formats, and finally joins the codec list. Every result code passes through check,
 * so the first failing query ends the construction.
 */
#include "audio/codecs/Codec.h"

#include "audio/AudioMessages.h"
#include "audio/CheckResult.h"
#include "audio/WaveFormat.h"
#include "audio/codecs/CodecError.h"
#include "audio/codecs/CodecList.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tactavo {

namespace {

// Where a wave format keeps its count of extra bytes.
constexpr size_t extraSizeOffset = 16;

// Stops at the first NUL or at the end of the array. A text that fills the whole array has no
// terminator, and building the string from the bare pointer would read past it.
template <size_t N> std::string text(const char (&field)[N])
{
    return std::string(field, std::find(field, field + N, '\0'));
}

void check(AudioResult code, const char* context)
{
    checkResult<CodecError>(code, context);
}

} // namespace

Codec::Codec(CodecDriverId driverId) : driverId_(driverId)
{
    CodecDriverLayer& layer = codecDriverLayer();
    check(layer.driverDetails(driverId_, details_), AudioMessages::driverDetails);
    check(layer.driverPriority(driverId_, priority_), AudioMessages::driverPriority);
    const uint32_t flags = details_.support;
    support_.codec = flags & DriverSupport::codec;
    support_.converter = flags & DriverSupport::converter;
    support_.filter = flags & DriverSupport::filter;
    support_.hardware = flags & DriverSupport::hardware;
    support_.async = flags & DriverSupport::async;
    support_.local = flags & DriverSupport::local;
    support_.disabled = flags & DriverSupport::disabled;
    shortName_ = text(details_.shortName);
    longName_ = text(details_.longName);
    notice_ = text(details_.notice);
    licensing_ = text(details_.licensing);
    features_ = text(details_.features);

    CodecDriverHandle driver = 0;
    check(layer.openDriver(driver, driverId_), AudioMessages::openDriver);
    // The driver is closed whatever happens; a failing close discards the entry too.
    try {
        readFormats(layer, driver);
    } catch (...) {
        // If this close fails too, its error replaces the one being handled, because check throws
        // before the rethrow is reached.
        check(layer.closeDriver(driver), AudioMessages::closeDriver);
        throw;
    }
    check(layer.closeDriver(driver), AudioMessages::closeDriver);
    // Registering comes last: a constructor that throws runs no destructor, so an entry listed
    // earlier would stay in the list as a dangling pointer.
    registerCodec(this);
}

Codec::~Codec()
{
    unregisterCodec(this);
}

void Codec::readFormats(CodecDriverLayer& layer, CodecDriverHandle driver)
{
    check(layer.maxFormatSize(driver, maxFormatSize_), AudioMessages::formatSize);
    // The work buffer needs room for the whole header, as the count at offset 16 is written below.
    // A driver that reports 0 gets 18 bytes and a maxExtraSize_ of 0.
    maxFormatSize_ = std::max<uint32_t>(maxFormatSize_, WaveFormat::headerSize);
    maxExtraSize_ = int32_t(maxFormatSize_) - WaveFormat::headerSize;

    std::vector<uint8_t> work(maxFormatSize_, 0);
    // The count field has 16 bits, so larger values are capped rather than wrapped. A largest
    // format of 50 bytes gives 32 here.
    qToLittleEndian(uint16_t(std::min<int32_t>(maxExtraSize_, 0xFFFF)), work.data() + extraSizeOffset);
    CodecFormatDetails details;
    details.format = work.data();
    details.formatSize = maxFormatSize_;
    check(layer.forEachFormat(driver, details,
                              [this](const CodecFormatDetails& offered) {
                                  // A driver that claims more extra bytes than its largest format holds
                                  // is not trusted past the end of the block.
                                  const size_t length = std::min<size_t>(
                                      WaveFormat::headerSize
                                          + qFromLittleEndian<uint16_t>(offered.format + extraSizeOffset),
                                      maxFormatSize_);
                                  // Zero-filled at full size, so bytes past the counted ones do
                                  // not carry leftovers from the work buffer. With a maximum of 50
                                  // and 2 extra bytes, 20 are copied and 30 stay zero.
                                  std::vector<uint8_t> block(maxFormatSize_);
                                  std::memcpy(block.data(), offered.format, length);
                                  formats_.push_back({text(offered.description), std::move(block)});
                                  return true;
                              }),
          AudioMessages::enumerateFormats);
}

} // namespace tactavo
