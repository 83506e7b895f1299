import { RefreshCw } from "lucide-react";
import { type ReactNode, useEffect, useState } from "react";
import { useStore } from "zustand";
import { agentStore, detectAgents } from "../../assistant/models/agentStore";
import { agentProviderId } from "../../assistant/models/agents";
import type { KeyPresence } from "../../assistant/models/keys";
import { ProviderMark } from "../../assistant/models/ProviderMark";
import { deferText, translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { type ProviderEntry, providerGroups } from "../../state/providers";
import { IconButton } from "../../ui/Button";
import {
  apiProviders,
  isDefault,
  isUsable,
  leadingProviders,
  loginStates,
  providerOfAgent,
  rankAgents,
  rowsShown,
  type Tone,
} from "./choices";
import "./ProviderList.css";

interface Selection {
  selected: string;
  onSelect(id: string): void;
}

export function ProviderList({ keys, ...selection }: Selection & { keys: KeyPresence }) {
  return (
    <div className="provider-list">
      <AgentRows {...selection} />
      <ApiRows keys={keys} {...selection} />
    </div>
  );
}

function AgentRows(selection: Selection) {
  const settings = useSettings();
  const { found, checking } = useStore(agentStore);
  const [expanded, setExpanded] = useState(false);
  useEffect(() => {
    if (!agentStore.getState().found) detectAgents();
  }, []);

  const ranked = rankAgents(settings, found ?? []);
  const shown = ranked.filter(
    ({ kind }, index) => expanded || index < rowsShown || agentProviderId(kind) === selection.selected,
  );
  return (
    <section>
      <Heading title={translate("本机 AI")} note={translate("用你已有的订阅，不需要 Key")}>
        <IconButton small icon={RefreshCw} label={translate("重新检测")} busy={checking} onClick={detectAgents} />
      </Heading>
      {ranked.length === 0 && (
        <p className="hint">
          {translate(
            found ? "没有找到。装好 Claude Code 或 Codex 并登录后，点上面的刷新。" : "正在查找本机的 AI 工具…",
          )}
        </p>
      )}
      {shown.map((agent) => (
        <Row
          key={agent.kind}
          provider={providerOfAgent(settings, agent)}
          status={loginStates[agent.login]}
          {...selection}
        />
      ))}
      {(expanded || shown.length < ranked.length) && (
        <More
          expanded={expanded}
          onToggle={setExpanded}
          label={translate("更多（{n}）", { n: ranked.length - shown.length })}
        />
      )}
    </section>
  );
}

function ApiRows({ keys, ...selection }: Selection & { keys: KeyPresence }) {
  const settings = useSettings();
  const [expanded, setExpanded] = useState(false);
  const { custom } = settings.providers;
  const leading = leadingProviders(settings, keys);
  const others = apiProviders(settings).filter((provider) => provider !== custom && !leading.includes(provider));
  // While the rest is open the selected row stays where it was clicked.
  const pinned = expanded ? [] : others.filter(({ id }) => id === selection.selected);
  const compactRow = (provider: ProviderEntry) => <Row key={provider.id} provider={provider} {...selection} />;

  return (
    <section>
      <Heading title={translate("API 模型")} note={translate("填 Key 使用，按量付费")} />
      {[...leading, ...pinned].map((provider) => (
        <Row key={provider.id} provider={provider} status={keyStatus(provider, keys)} {...selection} />
      ))}
      {custom && compactRow(custom)}
      <More
        expanded={expanded}
        onToggle={setExpanded}
        label={translate("更多服务商（{n}）", { n: others.length - pinned.length })}
      />
      {expanded &&
        providerGroups.map(({ id, heading, note }) => {
          const members = others.filter(({ group }) => group === id);
          return (
            members.length > 0 && (
              <div key={id} className="provider-group">
                <Heading title={translate(heading)} note={translate(note)} />
                {members.map(compactRow)}
              </div>
            )
          );
        })}
    </section>
  );
}

interface Status {
  text: string;
  tone: Tone;
}

function keyStatus(provider: ProviderEntry, keys: KeyPresence): Status {
  if (!isUsable(provider, keys)) return { text: deferText("未设置"), tone: "idle" };
  return { text: deferText(provider.needsKey ? "已填 Key" : "不需要 Key"), tone: "ok" };
}

/** A row without a status is compact. */
function Row({ provider, status, selected, onSelect }: Selection & { provider: ProviderEntry; status?: Status }) {
  const settings = useSettings();
  return (
    <button
      type="button"
      className="provider-row"
      aria-current={provider.id === selected}
      onClick={() => onSelect(provider.id)}
    >
      <ProviderMark provider={provider} size={status ? 28 : 20} />
      <span className="provider-name">
        <span>{translate(provider.name)}</span>
        {status && <small>{translate(isDefault(settings, provider.id) ? "默认" : status.text)}</small>}
      </span>
      {status && <span className={`status-dot tone-${status.tone}`} title={translate(status.text)} />}
    </button>
  );
}

const Heading = ({ title, note, children }: { title: string; note: string; children?: ReactNode }) => (
  <header className="provider-heading">
    <div>
      <h3>{title}</h3>
      <small className="muted">{note}</small>
    </div>
    {children}
  </header>
);

const More = ({
  expanded,
  onToggle,
  label,
}: {
  expanded: boolean;
  onToggle(expanded: boolean): void;
  label: string;
}) => (
  <button type="button" className="provider-more" aria-expanded={expanded} onClick={() => onToggle(!expanded)}>
    {expanded ? translate("收起") : label}
  </button>
);
