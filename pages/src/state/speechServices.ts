import { cloudAsrAddresses } from "../bridge/addresses";
import type { CloudAsr } from "../bridge/records";
import { deferText } from "../i18n/translate";

export interface CloudAsrEntry extends CloudAsr {
  name: string;
  note: string;
  models: string[];
  keyUrl?: string;
}

type Details = Pick<CloudAsrEntry, "name" | "note" | "models" | "chunkSecs"> & Partial<CloudAsr>;

function entry(id: keyof typeof cloudAsrAddresses, details: Details): CloudAsrEntry {
  return {
    id,
    protocol: "openai",
    needsKey: true,
    model: details.models[0] ?? "",
    ...cloudAsrAddresses[id],
    ...details,
  };
}

export const builtInCloudAsr = [
  entry("doubao", {
    name: deferText("豆包语音（极速版）"),
    note: deferText("中文最准，5 分钟一段，速度快"),
    protocol: "doubao",
    models: ["bigmodel"],
    chunkSecs: 300,
  }),
  entry("deepseek", {
    name: "DeepSeek",
    note: deferText("和问答共用同一个 DeepSeek Key"),
    protocol: "deepseek",
    models: ["asr"],
    chunkSecs: 60,
  }),
  entry("siliconflow", {
    name: deferText("硅基流动"),
    note: deferText("Qwen3-ASR、SenseVoice 等，便宜"),
    models: ["Qwen/Qwen3-ASR-1.7B", "FunAudioLLM/SenseVoiceSmall", "XingChenAGI/XingChenASR-V3.2"],
    chunkSecs: 20,
  }),
  entry("groq", {
    name: "Groq",
    note: deferText("Whisper large-v3，极快"),
    models: ["whisper-large-v3-turbo", "whisper-large-v3"],
    chunkSecs: 600,
  }),
  entry("openai", {
    name: "OpenAI",
    note: "Whisper / gpt-4o-transcribe",
    model: "gpt-4o-mini-transcribe",
    models: ["whisper-1", "gpt-4o-mini-transcribe", "gpt-4o-transcribe"],
    chunkSecs: 600,
  }),
  entry("glm", {
    name: deferText("智谱 GLM-ASR"),
    note: deferText("中文识别"),
    models: ["glm-asr-2512"],
    chunkSecs: 25,
  }),
  entry("stepfun", {
    name: deferText("阶跃星辰"),
    note: "Step ASR",
    models: ["stepaudio-2.5-asr", "step-asr"],
    chunkSecs: 20,
  }),
  entry("local-server", {
    name: deferText("本机识别服务"),
    note: deferText("OpenAI 兼容的本地服务"),
    models: ["Qwen/Qwen3-ASR-0.6B", "whisper-1"],
    needsKey: false,
    chunkSecs: 60,
  }),
];

/** The cloud services that are offered without expanding the list. */
export const featuredCloudAsr = ["doubao", "siliconflow", "groq"];

export const defaultVoice = "zh_female_vv_uranus_bigtts";

/** The synthesis resource that serves every voice below. */
export const stockVoiceResource = "seed-tts-2.0";

export const voices = [
  { id: defaultVoice, label: "Vivi 2.0" },
  { id: "zh_male_liufei_uranus_bigtts", label: deferText("刘飞 2.0") },
  { id: "zh_female_xiaohe_uranus_bigtts", label: deferText("小何 2.0") },
  { id: "zh_male_m191_uranus_bigtts", label: deferText("云舟 2.0") },
  { id: "zh_male_taocheng_uranus_bigtts", label: deferText("小天 2.0") },
  { id: "zh_male_shenyeboke_uranus_bigtts", label: deferText("深夜播客 2.0") },
  { id: "zh_male_youyoujunzi_uranus_bigtts", label: deferText("悠悠君子 2.0") },
  { id: "zh_female_shuangkuaisisi_uranus_bigtts", label: deferText("爽快思思 2.0") },
  { id: "zh_female_cancan_uranus_bigtts", label: deferText("知性灿灿 2.0") },
  { id: "en_male_tim_uranus_bigtts", label: "Tim" },
  { id: "en_female_dacey_uranus_bigtts", label: "Dacey" },
];
