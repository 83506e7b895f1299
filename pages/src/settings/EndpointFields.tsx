import { translate } from "../i18n/translate";
import { Chip } from "../ui/Button";
import { Field, TextInput } from "../ui/Field";

interface Endpoint {
  baseUrl: string;
  model: string;
}

interface Props {
  endpoint: Endpoint;
  suggestions: string[];
  /** The models that are offered at a click. */
  chips: string[];
  onChange(change: Partial<Endpoint>): void;
}

/** Where a language-model or recognition service is reached, and which of its models is asked. */
export function EndpointFields({ endpoint, suggestions, chips, onChange }: Props) {
  return (
    <>
      <Field label={translate("接口地址")}>
        <TextInput
          aria-label={translate("接口地址")}
          value={endpoint.baseUrl}
          onChange={(baseUrl) => onChange({ baseUrl })}
        />
      </Field>
      <Field label={translate("模型")}>
        <TextInput
          aria-label={translate("模型")}
          placeholder={translate("模型名")}
          suggestions={suggestions}
          value={endpoint.model}
          onChange={(model) => onChange({ model })}
        />
        {chips.length > 0 && (
          <div className="chip-row">
            {chips.map((model) => (
              <Chip key={model} selected={model === endpoint.model} onClick={() => onChange({ model })}>
                {model}
              </Chip>
            ))}
          </div>
        )}
      </Field>
    </>
  );
}
