#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/error.h"

namespace vorlane::speech {

enum class ModelFamily { whisper, qwen3 };

/// A model that the application can download.
struct AsrModel {
  std::string_view id;
  std::string_view name;
  ModelFamily family;
  uint64_t size_mb;
  std::string_view repository;
  std::string_view file;
  /// Empty where none is published.
  std::string_view sha256;
  std::string_view note;
};

inline constexpr AsrModel built_in_models[] = {
    {
        .id = "qwen3-asr",
        .name = "Qwen3-ASR 0.6B（推荐）",
        .family = ModelFamily::qwen3,
        .size_mb = 960,
        .repository = "cstr/qwen3-asr-0.6b-GGUF",
        .file = "qwen3-asr-0.6b-q8_0.gguf",
        .note = "中英文都准，自带标点，专有名词识别好；首次使用另需下载约 20 MB 识别程序",
    },
    {
        .id = "large-v3-turbo",
        .name = "Whisper Large v3 Turbo",
        .family = ModelFamily::whisper,
        .size_mb = 547,
        .repository = "ggerganov/whisper.cpp",
        .file = "ggml-large-v3-turbo-q5_0.bin",
        .sha256 = "394221709cd5ad1f40c46e6031ca61bce88931e6e088c188294c6d5a55ffa7e2",
        .note = "支持语言最多，Apple 芯片上 1 小时音频约 3–5 分钟",
    },
    {
        .id = "small",
        .name = "Whisper Small",
        .family = ModelFamily::whisper,
        .size_mb = 181,
        .repository = "ggerganov/whisper.cpp",
        .file = "ggml-small-q5_1.bin",
        .sha256 = "ae85e4a935d7a567bd102fe55afc16bb595bdb618e11b2fc7591bc08120411bb",
        .note = "体积小、速度快，准确率稍低",
    },
    {
        .id = "base",
        .name = "Whisper Base",
        .family = ModelFamily::whisper,
        .size_mb = 57,
        .repository = "ggerganov/whisper.cpp",
        .file = "ggml-base-q5_1.bin",
        .sha256 = "422f1ae452ade6f30a004d7e5c6a43195e4433bc370bf23fac9cc591f01a8898",
        .note = "最快，适合试用或老电脑",
    },
};

inline Error unknown_model_error() {
  return Error("未知模型");
}

/// The family whose files begin like this; the first eight bytes tell.
std::optional<ModelFamily> family_by_start(std::string_view start);

}  // namespace vorlane::speech
