#pragma once

#include "audio/codecs/CodecDriverLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tactavo {

struct CodecSupport {
    bool codec = false;
    bool converter = false;
    bool filter = false;
    bool hardware = false;
    bool async = false;
    bool local = false;
    bool disabled = false;
};

// One format a driver offers: its description and a maxFormatSize()-byte copy of its
// wave format (the first 18 bytes and the extra bytes they count, as the driver gave them).
struct CodecFormat {
    std::string description;
    std::vector<uint8_t> format;
};

// One codec driver as the system describes it, with every format it offers. A new
// entry joins the codec list (CodecList.h); destroying it leaves the list. Construction
// raises CodecError, with the failed query on the first line, and then nothing is
// listed.
class Codec {
public:
    explicit Codec(CodecDriverId driverId);
    ~Codec();
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    const CodecSupport& support() const { return support_; }
    const std::string& notice() const { return notice_; }
    const CodecDriverDetails& details() const { return details_; }
    CodecDriverId driverId() const { return driverId_; }
    uint32_t priority() const { return priority_; }
    const std::string& features() const { return features_; }
    const std::vector<CodecFormat>& formats() const { return formats_; }
    const std::string& licensing() const { return licensing_; }
    const std::string& longName() const { return longName_; }
    const std::string& shortName() const { return shortName_; }
    uint32_t maxFormatSize() const { return maxFormatSize_; }
    int32_t maxExtraSize() const { return maxExtraSize_; }

private:
    void readFormats(CodecDriverLayer& layer, CodecDriverHandle driver);

    CodecSupport support_;
    std::string notice_;
    CodecDriverDetails details_;
    CodecDriverId driverId_;
    uint32_t priority_ = 0;
    std::string features_;
    std::vector<CodecFormat> formats_;
    std::string licensing_;
    std::string longName_;
    std::string shortName_;
    uint32_t maxFormatSize_ = 0;
    int32_t maxExtraSize_ = 0;
};

} // namespace tactavo
