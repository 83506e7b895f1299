import { ArrowUp, SlidersHorizontal, Square, SquarePen, Zap } from "lucide-react";
import { type KeyboardEvent, type Ref, useImperativeHandle, useRef, useState } from "react";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { Button, IconButton } from "../../ui/Button";
import { isComposing } from "../../ui/keyboard";
import { Menu, MenuItem, MenuNote } from "../../ui/Menu";
import { stopAnswer } from "./asking";
import { switchConversation, useConversation } from "./conversationStore";
import { HistoryMenu } from "./HistoryMenu";
import { ModelPicker } from "./ModelPicker";
import { iconOf, useEnabledPrompts } from "./quickPrompts";
import "./Composer.css";

export interface ComposerHandle {
  /** Puts the text into the field, and the focus with it. */
  write(text: string): void;
}

interface Props {
  ref: Ref<ComposerHandle>;
  episode: Episode;
  hasModel: boolean;
  hasTranscript: boolean;
  answering: boolean;
  /** Answers whether the question was taken. */
  onSend(question: string): Promise<boolean>;
  onManagePrompts(): void;
}

export function Composer({ ref, episode, hasModel, hasTranscript, answering, onSend, onManagePrompts }: Props) {
  const [draft, setDraft] = useState("");
  const field = useRef<HTMLTextAreaElement>(null);
  const hasMessages = useConversation(episode.id, ({ messages }) => messages.length > 0);
  const prompts = useEnabledPrompts();
  const canAsk = hasModel && hasTranscript;

  useImperativeHandle(ref, () => ({
    write(text) {
      setDraft(text);
      field.current?.focus();
    },
  }));

  async function send() {
    if (await onSend(draft)) setDraft((now) => now.replace(draft, ""));
  }

  /** A prompt asks in place of the draft, which goes with it. */
  async function sendPrompt(body: string) {
    if (await onSend(body)) setDraft("");
  }

  function sendOnEnter(event: KeyboardEvent) {
    if (event.key !== "Enter" || event.shiftKey || isComposing(event.nativeEvent)) return;
    event.preventDefault();
    send();
  }

  function startAnew() {
    switchConversation(episode.id);
    field.current?.focus();
  }

  const placeholder = hasModel
    ? translate(hasTranscript ? "问点什么，Enter 发送，Shift+Enter 换行" : "字幕准备好后可以提问")
    : translate("连接模型后可以提问");
  return (
    <div className="composer">
      <div className="composer-box">
        <div className="composer-field" data-text={draft}>
          <textarea
            ref={field}
            rows={1}
            placeholder={placeholder}
            disabled={!canAsk}
            value={draft}
            onChange={({ target }) => setDraft(target.value)}
            onKeyDown={sendOnEnter}
          />
        </div>
        <div className="composer-bar">
          <ModelPicker />
          <Menu
            side="above"
            align="start"
            trigger={(props) => <IconButton icon={Zap} label={translate("快捷提示词")} {...props} />}
          >
            {prompts.length === 0 && <MenuNote>{translate("还没有快捷提示词")}</MenuNote>}
            {prompts.map((prompt) => (
              <MenuItem
                key={prompt.id}
                icon={iconOf(prompt)}
                disabled={!canAsk || answering}
                onSelect={() => sendPrompt(prompt.body)}
              >
                {prompt.title}
              </MenuItem>
            ))}
            <hr />
            <MenuItem icon={SlidersHorizontal} onSelect={onManagePrompts}>
              {translate("管理提示词")}
            </MenuItem>
          </Menu>
          <span className="spacer" />
          {!answering && <HistoryMenu episode={episode} />}
          {!answering && hasMessages && (
            <Button
              small
              variant="ghost"
              icon={SquarePen}
              title={translate("开始新对话，当前对话存进历史")}
              onClick={startAnew}
            >
              {translate("新对话")}
            </Button>
          )}
          {answering ? (
            <IconButton
              className="composer-send stop"
              icon={Square}
              label={translate("停止")}
              onClick={() => stopAnswer(episode.id)}
            />
          ) : (
            <IconButton
              className="composer-send"
              icon={ArrowUp}
              label={translate("发送")}
              disabled={!canAsk || !draft.trim()}
              onClick={send}
            />
          )}
        </div>
      </div>
      <small className="muted">{translate("回答由 AI 生成，可能有误，重要信息请回到原文核对")}</small>
    </div>
  );
}
