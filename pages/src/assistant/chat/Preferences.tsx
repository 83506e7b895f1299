import { deferText, translate } from "../../i18n/translate";
import { useSettings } from "../../state/appStore";
import { changeSettings, saveSettings } from "../../state/saveSettings";
import { Chip } from "../../ui/Button";
import { Switch } from "../../ui/Choices";
import { Modal } from "../../ui/Modal";
import { truncate } from "../../ui/text";
import { PromptList } from "./PromptList";
import "./Preferences.css";

const longestInstruction = 4000;

const suggestions = [
  deferText("先给结论，再展开"),
  deferText("简洁，不说套话"),
  deferText("多用列表和表格"),
  deferText("术语保留英文原文"),
  deferText("讲给外行听，多打比方"),
];

export function Preferences({ onClose }: { onClose(): void }) {
  return (
    <Modal title={translate("问答设置")} className="chat-preferences" onClose={onClose}>
      <StandingInstruction />
      <PromptList />
    </Modal>
  );
}

function StandingInstruction() {
  const { chatPrompt, chatPromptOn } = useSettings();

  function append(line: string) {
    const text = chatPrompt.split("\n").includes(line) ? chatPrompt : `${chatPrompt.trimEnd()}\n${line}`.trimStart();
    changeSettings({ chatPrompt: truncate(text, longestInstruction), chatPromptOn: true });
  }

  return (
    <section>
      <header>
        <h3>{translate("全局指令")}</h3>
        <Switch checked={chatPromptOn} onChange={(on) => changeSettings({ chatPromptOn: on })}>
          {translate("启用")}
        </Switch>
      </header>
      <textarea
        rows={3}
        maxLength={longestInstruction}
        aria-label={translate("全局指令")}
        placeholder={translate("例如：先给结论再展开；简洁，不说套话；术语保留英文原文。")}
        value={chatPrompt}
        onChange={({ target }) => saveSettings({ chatPrompt: target.value }, "debounced")}
      />
      <div className="chip-row">
        <span className="hint">{translate("试试：")}</span>
        {suggestions.map((text) => (
          <Chip key={text} onClick={() => append(translate(text))}>
            {translate(text)}
          </Chip>
        ))}
      </div>
      <p className="hint">{translate("每次提问都会带上这段话，从下一个问题开始生效，已有回答不变。")}</p>
    </section>
  );
}
