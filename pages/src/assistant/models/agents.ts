import type { AgentKind, Provider } from "../../bridge/records";
import { deferText } from "../../i18n/translate";
import type { ProviderEntry } from "../../state/providers";

interface Agent {
  name: string;
  vendor: string;
  loginCommand: string;
  /** What the user pays for, in place of an API key. */
  plan: string;
  models: string[];
}

/** The agent tools that can stand in for a model, in display order. */
export const agents: Record<AgentKind, Agent> = {
  claude: {
    name: "Claude Code",
    vendor: "Anthropic",
    loginCommand: "claude",
    plan: deferText("Claude 订阅（Pro / Max）"),
    models: ["sonnet", "opus", "haiku"],
  },
  antigravity: {
    name: "Antigravity CLI",
    vendor: "Google",
    loginCommand: "agy",
    plan: deferText("Google 账号（Gemini）"),
    models: ["gemini-3.8-flash-medium", "gemini-3.8-flash-high", "gemini-3.8-flash-low"],
  },
  qwen: {
    name: "Qwen Code",
    vendor: deferText("阿里通义"),
    loginCommand: "qwen",
    plan: deferText("通义账号"),
    models: [],
  },
  codex: { name: "Codex", vendor: "OpenAI", loginCommand: "codex login", plan: deferText("ChatGPT 订阅"), models: [] },
  kimi: {
    name: "Kimi Code",
    vendor: deferText("月之暗面"),
    loginCommand: "kimi",
    plan: deferText("Kimi 账号"),
    models: [],
  },
  opencode: {
    name: "OpenCode",
    vendor: "OpenCode",
    loginCommand: "opencode auth login",
    plan: deferText("OpenCode 里登录的服务"),
    models: [],
  },
  gemini: {
    name: "Gemini CLI",
    vendor: "Google",
    loginCommand: "gemini",
    plan: deferText("Gemini API Key 或企业版账号"),
    models: [],
  },
};

export const agentKinds = Object.keys(agents) as AgentKind[];

export const agentProviderId = (kind: AgentKind) => `cli-${kind}`;

/** Undefined for a provider that is no local agent. */
export const agentKindOf = ({ id }: Pick<Provider, "id">) => agentKinds.find((kind) => agentProviderId(kind) === id);

/** Its empty model leaves the choice to the tool. */
export const newAgentProvider = (kind: AgentKind): ProviderEntry => ({
  id: agentProviderId(kind),
  name: agents[kind].name,
  group: "cli",
  protocol: "cli",
  baseUrl: "local",
  model: "",
  models: agents[kind].models,
  needsKey: false,
});
