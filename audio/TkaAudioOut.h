#pragma once

#include "TkaCustomAudioOut.h"

// The output as the program uses it: the settings and events made public.
class TkaAudioOut : public TkaCustomAudioOut {
public:
    using TkaCustomAudioOut::TkaCustomAudioOut;

    using TkaAudioIO::AfterClose;
    using TkaAudioIO::AfterOpen;
    using TkaAudioIO::AutoOpen;
    using TkaAudioIO::BeforeClose;
    using TkaAudioIO::BeforeOpen;
    using TkaAudioIO::BufferCount;
    using TkaAudioIO::Format;
    using TkaAudioIO::SetAutoOpen;
    using TkaAudioIO::SetBufferCount;
    using TkaAudioIO::SetFormat;
    using TkaCustomAudioOut::MaximumBuffers;
    using TkaCustomAudioOut::OnAudioPlayed;
    using TkaCustomAudioOut::SetMaximumBuffers;
    using TkaAbstractAudioOut::AudioSource;
    using TkaAbstractAudioOut::OnObserverError;
    using TkaAbstractAudioOut::SetAudioSource;
};
