import { FileDown, FileUp } from "lucide-react";
import { type FormEvent, useState } from "react";
import { api } from "../bridge/api";
import { desktop } from "../bridge/desktop";
import { ignore } from "../bridge/errors";
import { languages, systemLanguage } from "../i18n/language";
import { translate, translateWithContext } from "../i18n/translate";
import { keysOf } from "../shortcuts/bindings";
import { displayCombination } from "../shortcuts/combinations";
import { ShortcutEditor } from "../shortcuts/ShortcutEditor";
import { useSetting, useSettings } from "../state/appStore";
import { openAddDialog } from "../state/navigation";
import { changeSettings, saveSettings } from "../state/saveSettings";
import { notify, notifyError } from "../state/toast";
import { browserName, browsers } from "../ui/Browsers";
import { Button } from "../ui/Button";
import { Switch } from "../ui/Choices";
import { TextInput } from "../ui/Field";
import { ExpandingRow, SelectRow, SettingGroup, SettingRow } from "./SettingRow";
import { StorageSettings } from "./StorageSettings";

/** `onLeave` closes the dialog, for the buttons that lead elsewhere. */
export function GeneralSettings({ onLeave }: { onLeave(): void }) {
  const { uiLang, ytCookiesBrowser = "", shareTranscripts, shortcuts } = useSettings();
  const systemName = languages.find(({ id }) => id === systemLanguage())?.name ?? "";
  const [helpKey] = keysOf("keysHelp", shortcuts);

  function importSubscriptions() {
    onLeave();
    openAddDialog("import");
  }

  return (
    <>
      <SettingGroup title={translate("界面")}>
        <SelectRow
          label={translate("界面语言")}
          options={[
            { value: "auto", label: translate("跟随系统（{name}）", { name: systemName }) },
            ...languages.map(({ id, name }) => ({ value: id, label: name })),
          ]}
          value={uiLang}
          onChange={(language) => changeSettings({ uiLang: language })}
        />
      </SettingGroup>
      <SettingGroup title={translateWithContext("sidebar", "订阅")}>
        <div className="setting-row">
          <Button icon={FileDown} onClick={importSubscriptions}>
            {translate("导入订阅…")}
          </Button>
          <Button icon={FileUp} onClick={() => exportOpml().catch(notifyError)}>
            {translate("导出 OPML")}
          </Button>
        </div>
      </SettingGroup>
      <SettingGroup title={translate("网络")}>
        <ProxyRow />
        <SelectRow
          label={translate("YouTube 要求验证时")}
          options={[
            { value: "", label: translate("先问我") },
            ...browsers.map((id) => ({
              value: id,
              label: translate("借用 {name} 的 YouTube 登录", { name: browserName(id) }),
            })),
          ]}
          value={ytCookiesBrowser}
          onChange={(browser) => changeSettings({ ytCookiesBrowser: browser })}
        />
      </SettingGroup>
      <SettingGroup title={translate("共享")}>
        <Switch checked={shareTranscripts} onChange={(on) => changeSettings({ shareTranscripts: on })}>
          {translate("匿名分享我生成的字幕、译文和导读")}
          <p className="hint">{translate("只分享文字，帮别人省去等待。关掉后照样能用别人分享的。")}</p>
        </Switch>
      </SettingGroup>
      <div>
        <ExpandingRow
          label={translate("快捷键")}
          note={helpKey && translate("{key} 随时查看", { key: displayCombination(helpKey) })}
        >
          <ShortcutEditor />
        </ExpandingRow>
        <StorageSettings onLeave={onLeave} />
      </div>
    </>
  );
}

async function exportOpml() {
  const path = await api.exportOpml();
  notify(translate("已导出到「下载」：{name}", { name: path.replace(/.*[\\/]/, "") }));
  desktop.revealFile(path).catch(ignore);
}

function ProxyRow() {
  const [typed, setTyped] = useState(useSetting("proxy"));

  function save(event: FormEvent) {
    event.preventDefault();
    saveSettings({ proxy: typed.trim() }).then(() => notify(translate("代理已保存")), notifyError);
  }

  return (
    <SettingRow label={translate("代理")}>
      <form className="row" onSubmit={save}>
        <TextInput
          aria-label={translate("代理")}
          placeholder={translate("留空就用系统代理")}
          value={typed}
          onChange={setTyped}
        />
        <Button type="submit">{translate("保存")}</Button>
      </form>
    </SettingRow>
  );
}
