import { type ReactNode, type SubmitEvent, useState } from "react";
import { translate } from "../../i18n/translate";
import { Button } from "../../ui/Button";
import { ModalActions } from "../../ui/Modal";
import type { Subscribing } from "../subscribe";

export function LinkTab({
  subscribing: { pending, start },
  failureLine,
  onCancel,
}: {
  subscribing: Subscribing;
  failureLine: ReactNode;
  onCancel(): void;
}) {
  const [text, setText] = useState("");
  const prompt = translate("粘贴 YouTube / Apple Podcasts / 小宇宙 / RSS 链接");
  const [beforeRss, afterRss] = translate("任意播客 {rss} 地址").split("{rss}");
  const busy = pending !== undefined;

  function submit(event: SubmitEvent) {
    event.preventDefault();
    start(text);
  }

  return (
    <form className="add-tab" onSubmit={submit}>
      <input
        // biome-ignore lint/a11y/noAutofocus: the tab is opened in order to paste
        autoFocus
        spellCheck={false}
        value={text}
        placeholder={prompt}
        aria-label={prompt}
        onChange={(event) => setText(event.target.value)}
      />
      {failureLine}
      <ul className="add-link-hints">
        <li>
          <strong>YouTube</strong> {translate("频道（@名字 / 频道链接 / 播放列表），或单个视频链接")}
        </li>
        <li>
          <strong>Apple Podcasts</strong> {translate("节目链接")}
        </li>
        <li>
          <strong>{translate("小宇宙")}</strong> {translate("节目或单集链接")}
        </li>
        <li>
          {beforeRss}
          <strong>RSS</strong>
          {afterRss}
        </li>
      </ul>
      <ModalActions>
        <Button onClick={onCancel}>{translate("取消")}</Button>
        <Button type="submit" variant="primary" busy={busy} disabled={!text.trim()}>
          {translate(busy ? "正在读取…" : "添加")}
        </Button>
      </ModalActions>
    </form>
  );
}
