import { type FormEvent, useState } from "react";
import { agents } from "../../assistant/models/agents";
import { api } from "../../bridge/api";
import type { AgentKind, AgentModel } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { unique } from "../../state/lists";
import type { ProviderEntry } from "../../state/providers";
import { Button } from "../../ui/Button";
import { Field, Select, TextInput } from "../../ui/Field";
import { saveProvider } from "./choices";
import { useTrial } from "./useTrial";

/** The model that an agent uses, and those that the questions panel offers for it. */
export function AgentModels({ kind, provider }: { kind: AgentKind; provider: ProviderEntry }) {
  const { name, models: listed } = agents[kind];
  const [reported, setReported] = useState<AgentModel[]>();
  const [typed, setTyped] = useState("");
  const reading = useTrial();

  const displayName = (id: string) => reported?.find((model) => model.id === id && model.name !== id)?.name;
  const candidates = unique([...(reported ?? []).map(({ id }) => id), ...listed, ...provider.models]);
  const choices = unique([...provider.models, provider.model]).filter(Boolean);

  async function read(): Promise<undefined> {
    const models = await api.agentModels(kind);
    setReported(models);
    if (models.length === 0) throw new Error(translate("{name} 没有报出模型列表，可以手动添加。", { name }));
  }

  function offer(id: string, offered: boolean) {
    const models = offered ? unique([...provider.models, id]) : provider.models.filter((model) => model !== id);
    saveProvider({ ...provider, models });
  }

  function add(event: FormEvent) {
    event.preventDefault();
    offer(typed.trim(), true);
    setTyped("");
  }

  return (
    <>
      <Field label={translate("模型")}>
        <Select
          label={translate("模型")}
          options={[
            { value: "", label: translate("跟随 {name} 的设置（推荐）", { name }) },
            ...choices.map((id) => ({ value: id, label: displayName(id) ? `${displayName(id)}（${id}）` : id })),
          ]}
          value={provider.model}
          onChange={(model) => saveProvider({ ...provider, model })}
        />
      </Field>
      <Field
        label={translate("问答里可选的模型")}
        aside={
          <Button small variant="link" busy={reading.running} onClick={() => reading.run(read)}>
            {translate(reported ? "重新读取" : "读取 {name} 支持的模型", { name })}
          </Button>
        }
      >
        {reading.line}
        {candidates.map((id) => (
          <label key={id} className="agent-model">
            <input
              type="checkbox"
              checked={provider.models.includes(id)}
              onChange={({ target }) => offer(id, target.checked)}
            />
            {displayName(id)}
            <span className={displayName(id) && "muted"}>{id}</span>
          </label>
        ))}
        <form className="row agent-model-entry" onSubmit={add}>
          <TextInput placeholder={translate("手动添加模型名")} value={typed} onChange={setTyped} />
          <Button type="submit" disabled={!typed.trim()}>
            {translate("添加")}
          </Button>
        </form>
      </Field>
    </>
  );
}
