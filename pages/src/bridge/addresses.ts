// Every outside address that the page loads, opens or hands to the program.

declare const __MAKER_DOMAIN__: string;

// The maker's services

const makerDomain = __MAKER_DOMAIN__;

/** False in a build that was given no domain: whatever points at the maker's services is then hidden. */
export const hasMakerServices = makerDomain !== "brenik.example";

export const deepReadSite = (name: string) => `https://${name}.${makerDomain}/`;

export const downloadPage = `https://vorlane.${makerDomain}`;

export const repository = `https://code.${makerDomain}/brenik/vorlane`;

// Video and podcast platforms

export const youtube = {
  playerScript: "https://www.youtube.com/iframe_api",
  channelPage: (channelId: string) => `https://www.youtube.com/channel/${channelId}`,
  still: (videoId: string, size: "maxres" | "hq" | "mq") =>
    `https://i.ytimg.com/vi/${encodeURIComponent(videoId)}/${size}default.jpg`,
  shortLink: (videoId: string) => `https://youtu.be/${encodeURIComponent(videoId)}`,
  /** A position within the first `ignoredSeconds` counts as the beginning. */
  watchPage(videoId: string, position = 0, ignoredSeconds = 5) {
    const seconds = Math.floor(position);
    return `https://www.youtube.com/watch?v=${encodeURIComponent(videoId)}${seconds > ignoredSeconds ? `&t=${seconds}s` : ""}`;
  },
};

export const xiaoyuzhouDomain = "xiaoyuzhoufm.com";

/** A text that names one of these is a link, even without a scheme. */
export const platformDomains = ["youtube.com", "youtu.be", xiaoyuzhouDomain, "xyzfm.space", "podcasts.apple.com"];

// Web fonts

const notoSheet = (family: string) =>
  `https://fonts.googleapis.com/css2?family=Noto+${family}+SC:wght@500;700&display=swap`;

export const fontSheets = {
  serif: notoSheet("Serif"),
  sans: notoSheet("Sans"),
  kai: "https://cdn.jsdelivr.net/npm/lxgw-wenkai-screen-webfont@1.7.0/lxgwwenkaiscreen.css",
  song: encodeURI("https://cdn.jsdelivr.net/npm/@chinese-fonts/jhlst@3.0.0/dist/京華老宋体v2_002/result.css"),
};

// Language-model and speech services

interface ServiceAddresses {
  baseUrl: string;
  /** The page where the user makes a key. */
  keyUrl?: string;
}

const service = (base: string, keyPage: string): ServiceAddresses => ({
  baseUrl: `https://${base}`,
  keyUrl: `https://${keyPage}`,
});

const localService = (port: number): ServiceAddresses => ({ baseUrl: `http://127.0.0.1:${port}/v1` });

export const providerAddresses = {
  deepseek: service("api.deepseek.com/v1", "platform.deepseek.com/api_keys"),
  siliconflow: service("api.siliconflow.cn/v1", "cloud.siliconflow.cn/account/ak"),
  tokendance: service("tokendance.space/gateway/v1", "tokendance.space"),
  openrouter: service("openrouter.ai/api/v1", "openrouter.ai/keys"),
  "opencode-go": service("opencode.ai/zen/go/v1", "opencode.ai/auth"),
  anthropic: service("api.anthropic.com", "console.anthropic.com/settings/keys"),
  openai: service("api.openai.com/v1", "platform.openai.com/api-keys"),
  "google-gemini": service("generativelanguage.googleapis.com/v1beta/openai", "aistudio.google.com/apikey"),
  moonshot: service("api.moonshot.cn/v1", "platform.moonshot.cn/console/api-keys"),
  zhipu: service("open.bigmodel.cn/api/paas/v4", "open.bigmodel.cn/usercenter/apikeys"),
  "qwen-cn": service("dashscope.aliyuncs.com/compatible-mode/v1", "bailian.console.aliyun.com"),
  doubao: service("ark.cn-beijing.volces.com/api/v3", "console.volcengine.com/ark/region:ark+cn-beijing/apiKey"),
  "minimax-cn": service("api.minimaxi.com/v1", "platform.minimaxi.com/user-center/basic-information/interface-key"),
  stepfun: service("api.stepfun.com/v1", "platform.stepfun.com/interface-key"),
  qianfan: service("qianfan.baidubce.com/v2", "console.bce.baidu.com"),
  hunyuan: service("api.hunyuan.cloud.tencent.com/v1", "console.cloud.tencent.com/hunyuan"),
  mimo: service("api.xiaomimimo.com/v1", "platform.xiaomimimo.com/#/console/api-keys"),
  xai: service("api.x.ai/v1", "console.x.ai"),
  mistral: service("api.mistral.ai/v1", "console.mistral.ai/api-keys"),
  groq: service("api.groq.com/openai/v1", "console.groq.com/keys"),
  perplexity: service("api.perplexity.ai", "www.perplexity.ai/settings/api"),
  nvidia: service("integrate.api.nvidia.com/v1", "build.nvidia.com"),
  together: service("api.together.xyz/v1", "api.together.ai/settings/api-keys"),
  fireworks: service("api.fireworks.ai/inference/v1", "fireworks.ai/account/api-keys"),
  cerebras: service("api.cerebras.ai/v1", "cloud.cerebras.ai"),
  ollama: localService(11434),
  lmstudio: localService(1234),
  magpie: localService(3425),
  custom: { baseUrl: "" },
};

export const cloudAsrAddresses = {
  doubao: service("openspeech.bytedance.com/api/v3", "console.volcengine.com/speech/new/setting/apikeys"),
  deepseek: { ...providerAddresses.deepseek, baseUrl: "https://api.deepseek.com" },
  siliconflow: providerAddresses.siliconflow,
  groq: providerAddresses.groq,
  openai: providerAddresses.openai,
  glm: providerAddresses.zhipu,
  stepfun: providerAddresses.stepfun,
  "local-server": localService(8765),
};

export const agentInstallPages = {
  claude: "https://code.claude.com/docs/en/setup",
  antigravity: "https://antigravity.google/docs/cli/overview",
  qwen: "https://qwenlm.github.io/qwen-code-docs/zh/users/quickstart/",
  codex: "https://developers.openai.com/codex/cli",
  kimi: "https://moonshotai.github.io/kimi-code/en/guides/getting-started",
  opencode: "https://opencode.ai/docs",
  gemini: "https://github.com/google-gemini/gemini-cli",
};
