import type { Texts } from "../tables";

// The catalogues of language-model providers, recognition services and voices.
export default {
  "一个 Key 用多家模型": [
    "Many vendors, one key",
    "1 つのキーで複数社のモデル",
    "一個 Key 用多家模型",
  ],
  中转平台: ["Gateways", "中継プラットフォーム", "中轉平台"],
  模型厂商: ["Model vendors", "モデル提供元", "模型廠商"],
  官方接口: ["Official APIs", "公式 API", "官方 API"],
  本机运行: ["On this computer", "このパソコンで実行", "本機執行"],
  "不需要 Key": ["No key needed", "キー不要", "不需要 Key"],
  硅基流动: ["SiliconFlow", "SiliconFlow", "矽基流動"],
  "Kimi（月之暗面）": [
    "Kimi (Moonshot AI)",
    "Kimi（Moonshot AI）",
    "Kimi（月之暗面）",
  ],
  "智谱 GLM": ["Zhipu GLM", "Zhipu GLM", "智譜 GLM"],
  "通义千问（百炼）": [
    "Qwen (Model Studio)",
    "Qwen（Model Studio）",
    "通義千問（百煉）",
  ],
  "豆包（火山方舟）": [
    "Doubao (Volcengine Ark)",
    "Doubao（Volcengine Ark）",
    "豆包（火山方舟）",
  ],
  阶跃星辰: ["StepFun", "StepFun", "階躍星辰"],
  百度千帆: ["Baidu Qianfan", "Baidu Qianfan", "百度千帆"],
  腾讯混元: ["Tencent Hunyuan", "Tencent Hunyuan", "騰訊混元"],
  "小米 MiMo": ["Xiaomi MiMo", "Xiaomi MiMo", "小米 MiMo"],
  "其他（OpenAI 兼容）": [
    "Other (OpenAI-compatible)",
    "その他（OpenAI 互換）",
    "其他（OpenAI 相容）",
  ],
  "豆包语音（极速版）": [
    "Doubao Speech (Flash)",
    "Doubao 音声（高速版）",
    "豆包語音（極速版）",
  ],
  "中文最准，5 分钟一段，速度快": [
    "Best for Chinese; fast, in 5-minute parts",
    "中国語に最も強く、5 分ごとに高速処理",
    "中文最準，5 分鐘一段，速度快",
  ],
  "和问答共用同一个 DeepSeek Key": [
    "Uses the same DeepSeek key as Q&A",
    "Q&A と同じ DeepSeek キーを使います",
    "和問答共用同一個 DeepSeek Key",
  ],
  "Qwen3-ASR、SenseVoice 等，便宜": [
    "Qwen3-ASR, SenseVoice and more; inexpensive",
    "Qwen3-ASR、SenseVoice など。低価格",
    "Qwen3-ASR、SenseVoice 等，便宜",
  ],
  "Whisper large-v3，极快": [
    "Whisper large-v3; very fast",
    "Whisper large-v3。非常に高速",
    "Whisper large-v3，極快",
  ],
  "智谱 GLM-ASR": ["Zhipu GLM-ASR", "Zhipu GLM-ASR", "智譜 GLM-ASR"],
  中文识别: ["Chinese recognition", "中国語の認識", "中文辨識"],
  本机识别服务: [
    "Local recognition server",
    "ローカル認識サーバー",
    "本機辨識服務",
  ],
  "OpenAI 兼容的本地服务": [
    "An OpenAI-compatible local server",
    "OpenAI 互換のローカルサーバー",
    "OpenAI 相容的本機服務",
  ],
  "刘飞 2.0": ["Liu Fei 2.0", "リウ・フェイ 2.0", "劉飛 2.0"],
  "小何 2.0": ["Xiaohe 2.0", "シャオホー 2.0", "小何 2.0"],
  "云舟 2.0": ["Yunzhou 2.0", "ユンジョウ 2.0", "雲舟 2.0"],
  "小天 2.0": ["Xiaotian 2.0", "シャオティエン 2.0", "小天 2.0"],
  "深夜播客 2.0": [
    "Late-Night Podcast 2.0",
    "深夜のポッドキャスト 2.0",
    "深夜播客 2.0",
  ],
  "悠悠君子 2.0": [
    "Easygoing Gentleman 2.0",
    "穏やかな紳士 2.0",
    "悠悠君子 2.0",
  ],
  "爽快思思 2.0": ["Lively Sisi 2.0", "快活なスースー 2.0", "爽快思思 2.0"],
  "知性灿灿 2.0": [
    "Thoughtful Cancan 2.0",
    "知的なツァンツァン 2.0",
    "知性燦燦 2.0",
  ],
} satisfies Texts;
