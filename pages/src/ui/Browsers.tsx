import { useEffect, useEffectEvent } from "react";
import { api } from "../bridge/api";
import { listen } from "../bridge/events";
import { isMac } from "../i18n/language";
import { translate } from "../i18n/translate";
import { notifyError } from "../state/toast";
import { Button } from "./Button";

/** The browsers whose YouTube login the program can borrow. */
export const browsers = ["chrome", ...(isMac ? ["safari"] : []), "edge", "firefox", "brave"];

export const browserName = (id: string) => id.charAt(0).toUpperCase() + id.slice(1);

export function BrowserSelect({ value, onChange }: { value: string; onChange(browser: string): void }) {
  return (
    <select aria-label={translate("浏览器")} value={value} onChange={(event) => onChange(event.target.value)}>
      {browsers.map((id) => (
        <option key={id} value={id}>
          {browserName(id)}
        </option>
      ))}
    </select>
  );
}

/** Explains how to let us read a browser's data, and tries again when the user comes back from doing so. */
export function BrowserAccessHelp({ browser, onRetry }: { browser: string; onRetry(): void }) {
  const name = browserName(browser);
  const retry = useEffectEvent(onRetry);
  useEffect(() => listen("window-focus", (focused) => focused && retry()), []);
  return (
    <div className="notice">
      <strong>{translate("macOS 需要你允许 Vorlane 读取 {name} 的数据，才能借用它的 YouTube 登录。", { name })}</strong>
      <ol className="notice-steps">
        <li>{translate("点下面的按钮打开「文件和文件夹」")}</li>
        <li>{translate("在 Vorlane 下打开「{name}」", { name })}</li>
        <li>{translate("回到 Vorlane，会自动重试")}</li>
      </ol>
      <div className="row">
        <Button variant="primary" onClick={() => api.openPrivacySettings().catch(notifyError)}>
          {translate("打开系统设置")}
        </Button>
        <Button onClick={() => onRetry()}>{translate("重试")}</Button>
      </div>
    </div>
  );
}
