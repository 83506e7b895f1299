import { Check, Copy } from "lucide-react";
import { useState } from "react";
import { useStore } from "zustand";
import { agentStore } from "../../assistant/models/agentStore";
import { agents } from "../../assistant/models/agents";
import { agentInstallPages } from "../../bridge/addresses";
import { api } from "../../bridge/api";
import { ignore } from "../../bridge/errors";
import type { AgentKind, LocalAgentInfo } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import type { ProviderEntry } from "../../state/providers";
import { Button, IconButton } from "../../ui/Button";
import { openLink } from "../../ui/ExternalLink";
import { joinFacts } from "../../ui/format";
import { truncate } from "../../ui/text";
import { useBriefFlag } from "../../ui/useBriefFlag";
import { AgentModels } from "./AgentModels";
import { loginStates } from "./choices";
import { DefaultModelButton } from "./DefaultModelButton";
import { DetailHead } from "./DetailHead";
import { ping, useTrial } from "./useTrial";

interface Props {
  kind: AgentKind;
  provider: ProviderEntry;
}

export function AgentDetail(props: Props) {
  const detected = useStore(agentStore, ({ found }) => found?.find(({ kind }) => kind === props.kind));
  // What the buttons found out holds only until a detection finds another state.
  return <DetectedAgent key={detected?.login} detected={detected} {...props} />;
}

function DetectedAgent({ kind, provider, detected }: Props & { detected?: LocalAgentInfo }) {
  const { name, vendor, plan, loginCommand } = agents[kind];
  const [login, setLogin] = useState(detected?.login ?? "unknown");
  const test = useTrial();
  const probe = useTrial();

  async function tryOut() {
    const start = performance.now();
    const reply = truncate((await ping(provider)).trim(), 16);
    setLogin("ready");
    return translate("可用 ✓ {reply}（{s} 秒）", { reply, s: ((performance.now() - start) / 1000).toFixed(1) });
  }

  async function probeLogin(): Promise<undefined> {
    setLogin(await api.probeAgent(kind));
  }

  return (
    <>
      <DetailHead
        provider={provider}
        title={
          <>
            {name}
            <span className={`badge tone-${loginStates[login].tone}`}>{translate(loginStates[login].text)}</span>
          </>
        }
        note={joinFacts(translate(vendor), detected?.version)}
      />
      <p>{translate("用你自己的 {plan}，不需要 API Key。用量计入你的订阅额度。", { plan: translate(plan) })}</p>
      {login === "needsLogin" && <LoginCallout command={loginCommand} />}
      <div className="field">
        <div className="row">
          <DefaultModelButton id={provider.id} />
        </div>
        <p className="hint">
          {translate("本机 AI 每次回答要先启动几秒，Vorlane 会让它保持运行，后面会快一些。整集翻译比 API 慢。")}
        </p>
      </div>
      <AgentModels kind={kind} provider={provider} />
      <div className="row">
        <Button busy={test.running} disabled={probe.running} onClick={() => test.run(tryOut)}>
          {translate("试一下")}
        </Button>
        {login === "unknown" && (
          <Button busy={probe.running} disabled={test.running} onClick={() => probe.run(probeLogin)}>
            {translate("检测是否已登录")}
          </Button>
        )}
        <Button variant="ghost" onClick={() => openLink(agentInstallPages[kind])}>
          {translate("关于 {name}", { name })}
        </Button>
      </div>
      {test.line}
      {login === "unknown" && probe.line}
      <p className="hint">
        {translate(
          "字幕和你的问题会交给本机的 {name}，由它连接 {vendor} 的服务。它在一个空文件夹里运行，不能读写你的文件，也不能执行命令。",
          { name, vendor: translate(vendor) },
        )}
      </p>
    </>
  );
}

function LoginCallout({ command }: { command: string }) {
  const [copied, markCopied] = useBriefFlag(1500);
  return (
    <div className="login-callout">
      {translate("还没有登录。打开「终端」，输入下面的命令并回车，按提示登录，然后回来点「重新检测」。")}
      <div className="row">
        <code>{command}</code>
        <IconButton
          small
          icon={copied ? Check : Copy}
          label={translate("复制")}
          onClick={() => navigator.clipboard.writeText(command).then(markCopied, ignore)}
        />
      </div>
    </div>
  );
}
