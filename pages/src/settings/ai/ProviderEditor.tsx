import { useState } from "react";
import { KeyRow, useKeyDraft } from "../../assistant/models/KeyField";
import { api } from "../../bridge/api";
import { translate } from "../../i18n/translate";
import { unique } from "../../state/lists";
import type { ProviderEntry } from "../../state/providers";
import { Button } from "../../ui/Button";
import { Disclosure } from "../../ui/Disclosure";
import { ExternalLink } from "../../ui/ExternalLink";
import { Field, Select } from "../../ui/Field";
import { truncate } from "../../ui/text";
import { EndpointFields } from "../EndpointFields";
import { saveProvider } from "./choices";
import { DefaultModelButton } from "./DefaultModelButton";
import { DetailHead } from "./DetailHead";
import { ping, useTrial } from "./useTrial";

const fetchedChips = 40;

export function ProviderEditor({ provider }: { provider: ProviderEntry }) {
  const keyDraft = useKeyDraft(provider.id);
  const [fetched, setFetched] = useState<string[]>([]);
  const test = useTrial();
  const listing = useTrial();

  async function testConnection() {
    await keyDraft.save();
    return translate("可用 ✓ {reply}", { reply: truncate(await ping(provider), 20) });
  }

  async function fetchModels(): Promise<undefined> {
    await keyDraft.save();
    const models = await api.listModels(provider);
    setFetched(models);
    if (models.length === 0) throw new Error(translate("这个服务没有返回模型列表，请手动填写"));
  }

  return (
    <>
      <DetailHead
        provider={provider}
        title={translate(provider.name)}
        note={translate(
          provider.needsKey
            ? "用你自己的 API Key，按用量付费给服务商。Key 只存在本机钥匙串。"
            : "在你电脑上运行的模型服务，不需要 Key。",
        )}
      />
      {provider.needsKey && (
        <Field
          label="API Key"
          aside={provider.keyUrl && <ExternalLink href={provider.keyUrl}>{translate("去官网申请")}</ExternalLink>}
        >
          <KeyRow draft={keyDraft} />
        </Field>
      )}
      <div className="row">
        <DefaultModelButton id={provider.id} />
        <Button busy={test.running} onClick={() => test.run(testConnection)}>
          {translate("测试连接")}
        </Button>
      </div>
      {test.line}
      <Disclosure label={translate("高级设置")} initiallyOpen={!provider.needsKey}>
        <Field label={translate("接口类型")}>
          <Select<ProviderEntry["protocol"]>
            label={translate("接口类型")}
            options={[
              { value: "openai", label: translate("OpenAI 兼容") },
              { value: "anthropic", label: "Anthropic" },
            ]}
            value={provider.protocol}
            onChange={(protocol) => saveProvider({ ...provider, protocol })}
          />
        </Field>
        <EndpointFields
          endpoint={provider}
          suggestions={unique([...fetched, ...provider.models])}
          chips={unique([...provider.models, ...fetched.slice(0, fetchedChips)])}
          onChange={(change) => saveProvider({ ...provider, ...change })}
        />
        <div className="row">
          <Button small busy={listing.running} onClick={() => listing.run(fetchModels)}>
            {translate("获取模型列表")}
          </Button>
          {listing.line}
        </div>
      </Disclosure>
    </>
  );
}
