import { Check, ChevronDown, Plug, Settings2 } from "lucide-react";
import { Fragment, type KeyboardEvent, useState } from "react";
import { useStore } from "zustand";
import { translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { openSettings } from "../../state/navigation";
import { changeSettings } from "../../state/saveSettings";
import { providerFor } from "../../state/settings";
import { Button } from "../../ui/Button";
import { classes } from "../../ui/classes";
import { TextInput } from "../../ui/Field";
import { isComposing } from "../../ui/keyboard";
import { Menu, MenuItem, MenuNote } from "../../ui/Menu";
import { agentStore } from "../models/agentStore";
import { useKeyPresence } from "../models/keys";
import { shortModelName } from "../models/names";
import { ProviderMark } from "../models/ProviderMark";
import { currentChoice, isConfigured, type ModelChoice, modelChoices, ownModel, searchChoices } from "./modelChoices";

const openModelSettings = () => openSettings("model");

export function ModelPicker() {
  const settings = useSettings();
  const found = useStore(agentStore, (state) => state.found);
  const keyed = Object.values(settings.providers).filter((provider) => provider.needsKey && isConfigured(provider));
  const keys = useKeyPresence(keyed.map(({ id }) => id));
  const [open, setOpen] = useState(false);

  const choices = modelChoices(settings, found ?? [], keys);
  const known = found !== null && keyed.every(({ id }) => id in keys);
  if (known && choices.length === 0) {
    return (
      <Button small variant="ghost" icon={Plug} onClick={openModelSettings}>
        {translate("连接模型")}
      </Button>
    );
  }

  function pick({ provider, model }: ModelChoice) {
    changeSettings({
      chatProvider: provider.id,
      chatModel: model === ownModel(provider) ? "" : model,
      modelChosen: true,
    });
    setOpen(false);
  }

  const current = providerFor(settings, "chat");
  const name = translate(current?.name ?? "选择模型");
  const tooltip =
    current &&
    translate("{name} · {model}（切换后从下一个问题开始生效）", {
      name,
      model: current.model || translate("默认模型"),
    });
  return (
    <Menu
      role="dialog"
      side="above"
      align="start"
      className="model-picker"
      state={[open, setOpen]}
      trigger={(props) => (
        <Button small variant="ghost" className="model-trigger" title={tooltip} {...props}>
          {current && <ProviderMark provider={current} size={18} />}
          <span className="ellipsis">{shortModelName(current?.model ?? "") || name}</span>
          <ChevronDown size={13} />
        </Button>
      )}
    >
      <ChoiceList choices={choices} current={currentChoice(choices, settings)} onPick={pick} />
      <hr />
      <MenuItem icon={Settings2} onSelect={openModelSettings}>
        {translate("添加或管理模型")}
      </MenuItem>
    </Menu>
  );
}

const keepInView = (row: HTMLElement | null) => row?.scrollIntoView({ block: "nearest" });

function ChoiceList({
  choices,
  current,
  onPick,
}: {
  choices: ModelChoice[];
  current?: ModelChoice;
  onPick(choice: ModelChoice): void;
}) {
  const currentIndex = current ? choices.indexOf(current) : 0;
  const [query, setQuery] = useState("");
  const [highlighted, setHighlighted] = useState(currentIndex);
  const shown = searchChoices(choices, query);

  function search(text: string) {
    setQuery(text);
    setHighlighted(text.trim() ? 0 : currentIndex);
  }

  function navigate(event: KeyboardEvent) {
    const choice = shown[highlighted];
    if (!choice || isComposing(event.nativeEvent)) return;
    if (event.key === "Enter") onPick(choice);
    else if (event.key === "ArrowDown") setHighlighted((highlighted + 1) % shown.length);
    else if (event.key === "ArrowUp") setHighlighted((highlighted || shown.length) - 1);
    else return;
    event.preventDefault();
  }

  return (
    <>
      <TextInput autoFocus placeholder={translate("搜索模型")} value={query} onChange={search} onKeyDown={navigate} />
      <div className="model-choices" role="listbox">
        {shown.length === 0 && <MenuNote>{translate("没有匹配的模型")}</MenuNote>}
        {shown.map((choice, index) => (
          <Fragment key={`${choice.provider.id} ${choice.model}`}>
            {choice.provider !== shown[index - 1]?.provider && (
              <MenuNote>
                <ProviderMark provider={choice.provider} size={18} />
                {translate(choice.provider.name)}
              </MenuNote>
            )}
            <button
              ref={index === highlighted ? keepInView : undefined}
              type="button"
              role="option"
              tabIndex={-1}
              className={classes("menu-item", index === highlighted && "highlighted")}
              aria-selected={choice === current}
              onPointerMove={() => setHighlighted(index)}
              onClick={() => onPick(choice)}
            >
              <span className="ellipsis">{choice.model || translate("默认模型")}</span>
              {choice === current && <Check size={14} />}
            </button>
          </Fragment>
        ))}
      </div>
    </>
  );
}
