#pragma once

#include "AcmDriverLayer.h"

#include <cstdint>
#include <string>
#include <vector>

struct TkaCodecSupport {
    bool Codec = false;
    bool Converter = false;
    bool Filter = false;
    bool Hardware = false;
    bool Async = false;
    bool Local = false;
    bool Disabled = false;
};

// One format a driver offers: its description and a MaxFormatSize-byte copy of its
// wave format (the first 18 + cbSize bytes as the driver gave them).
struct TkaCodecFormat {
    std::string Description;
    std::vector<uint8_t> Format;
};

// One codec driver as the system describes it, with every format it offers. A new
// entry joins the codec list (CodecList.h); destroying it leaves the list. Construction
// raises EACMCodecError, with the failed query on the first line, and then nothing is
// listed.
class TkaCodec {
public:
    explicit TkaCodec(HACMDRIVERID driverId);
    ~TkaCodec();
    TkaCodec(const TkaCodec&) = delete;
    TkaCodec& operator=(const TkaCodec&) = delete;

    const TkaCodecSupport& Support() const { return support_; }
    const std::string& Notice() const { return notice_; }
    const AcmDriverDetails& Details() const { return details_; }
    HACMDRIVERID DriverID() const { return driverId_; }
    uint32_t Priority() const { return priority_; }
    const std::string& Features() const { return features_; }
    const std::vector<TkaCodecFormat>& Formats() const { return formats_; }
    const std::string& Licensing() const { return licensing_; }
    const std::string& LongName() const { return longName_; }
    const std::string& ShortName() const { return shortName_; }
    uint32_t MaxFormatSize() const { return maxFormatSize_; }
    int32_t MaxExtraSize() const { return maxExtraSize_; }

private:
    void readFormats(AcmDriverLayer& layer, HACMDRIVER driver);

    TkaCodecSupport support_;
    std::string notice_;
    AcmDriverDetails details_;
    HACMDRIVERID driverId_;
    uint32_t priority_ = 0;
    std::string features_;
    std::vector<TkaCodecFormat> formats_;
    std::string licensing_;
    std::string longName_;
    std::string shortName_;
    uint32_t maxFormatSize_ = 0;
    int32_t maxExtraSize_ = 0;
};
