#pragma once

#include "net/network.h"
#include "speech/cloud/service.h"
#include "speech/engines/recognition.h"

namespace vorlane::speech {

/// Sends the audio in chunks, a few at a time. One chunk that fails for good fails them all.
void recognise_in_cloud(const net::Network& network, const CloudAsr& service, const std::string& key,
                        const Recognition& task);

}  // namespace vorlane::speech
