import { Pencil, Plus, Trash2 } from "lucide-react";
import { type KeyboardEvent, useRef, useState } from "react";
import { translate } from "../../i18n/translate";
import { useSetting } from "../../state/appStore";
import { changeSettings } from "../../state/saveSettings";
import type { QuickPrompt } from "../../state/settings";
import { Button, IconButton } from "../../ui/Button";
import { Switch } from "../../ui/Choices";
import { Field } from "../../ui/Field";
import { isComposing } from "../../ui/keyboard";
import { useEscape } from "../../ui/useEscape";
import { useQuickPrompts } from "./quickPrompts";

const mostPrompts = 30;

const newPrompt = (): QuickPrompt => ({ id: `custom-${Date.now().toString(36)}`, title: "", body: "", enabled: true });

export function PromptList() {
  const prompts = useQuickPrompts();
  const customised = useSetting("quickPrompts") !== null;
  const [edited, setEdited] = useState<QuickPrompt>();
  const full = prompts.length >= mostPrompts;

  function save(prompt: QuickPrompt) {
    const index = prompts.findIndex(({ id }) => id === prompt.id);
    changeSettings({ quickPrompts: index < 0 ? [...prompts, prompt] : prompts.with(index, prompt) });
  }

  return (
    <section>
      <header>
        <h3>{translate("快捷提示词")}</h3>
        <span className="hint">{translate("显示在问答里，点一下就发送")}</span>
      </header>
      {edited ? (
        <PromptEditor prompt={edited} onSave={save} onClose={() => setEdited(undefined)} />
      ) : (
        <>
          {prompts.length === 0 && <p className="hint">{translate("还没有快捷提示词。")}</p>}
          {prompts.map((prompt) => (
            <div key={prompt.id} className="row prompt-row">
              <span title={translate(prompt.enabled ? "在问答里显示" : "已隐藏")}>
                <Switch
                  label={translate("显示「{title}」", { title: prompt.title })}
                  checked={prompt.enabled}
                  onChange={(enabled) => save({ ...prompt, enabled })}
                />
              </span>
              <button type="button" className="prompt-text" onClick={() => setEdited(prompt)}>
                <span className="ellipsis">{prompt.title}</span>
                <small className="ellipsis muted">{prompt.body}</small>
              </button>
              <IconButton small icon={Pencil} label={translate("编辑")} onClick={() => setEdited(prompt)} />
              <IconButton
                small
                icon={Trash2}
                label={translate("删除")}
                onClick={() => changeSettings({ quickPrompts: prompts.filter((each) => each !== prompt) })}
              />
            </div>
          ))}
          <div className="row">
            <Button
              small
              icon={Plus}
              disabled={full}
              title={full ? translate("最多保留 {n} 条快捷提示词", { n: mostPrompts }) : undefined}
              onClick={() => setEdited(newPrompt())}
            >
              {translate("新建")}
            </Button>
            {customised && (
              <Button small variant="ghost" onClick={() => changeSettings({ quickPrompts: null })}>
                {translate("恢复内置提示词")}
              </Button>
            )}
          </div>
        </>
      )}
    </section>
  );
}

function PromptEditor({
  prompt,
  onSave,
  onClose,
}: {
  prompt: QuickPrompt;
  onSave(prompt: QuickPrompt): void;
  onClose(): void;
}) {
  const [title, setTitle] = useState(prompt.title);
  const [body, setBody] = useState(prompt.body);
  const [incomplete, setIncomplete] = useState(false);
  const bodyField = useRef<HTMLTextAreaElement>(null);
  useEscape(onClose);

  function moveOnWithEnter(event: KeyboardEvent) {
    if (event.key !== "Enter" || isComposing(event.nativeEvent)) return;
    event.preventDefault();
    bodyField.current?.focus();
  }

  function finish() {
    if (!title.trim() || !body.trim()) return setIncomplete(true);
    onSave({ ...prompt, title: title.trim(), body: body.trim() });
    onClose();
  }

  return (
    <div ref={enter} className="notice">
      <Field label={translate("名称")}>
        <input
          maxLength={40}
          placeholder={translate("例如：嘉宾的成长经历")}
          value={title}
          onChange={({ target }) => setTitle(target.value)}
          onKeyDown={moveOnWithEnter}
        />
      </Field>
      <Field label={translate("点击后发送的内容")}>
        <textarea
          ref={bodyField}
          rows={4}
          maxLength={2000}
          placeholder={translate("写下你想问的问题，越具体，回答越有用。")}
          value={body}
          onChange={({ target }) => setBody(target.value)}
        />
      </Field>
      <div className="row">
        {incomplete && <p className="error-text">{translate("请填写名称和内容。")}</p>}
        <span className="spacer" />
        <Button onClick={onClose}>{translate("取消")}</Button>
        <Button variant="primary" onClick={finish}>
          {translate("完成")}
        </Button>
      </div>
    </div>
  );
}

function enter(editor: HTMLElement | null) {
  editor?.querySelector("input")?.focus();
  editor?.scrollIntoView({ block: "nearest" });
}
