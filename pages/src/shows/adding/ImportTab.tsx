import { ChevronDown, FileUp, MonitorPlay, Podcast } from "lucide-react";
import { type ChangeEvent, useRef, useState } from "react";
import { api } from "../../bridge/api";
import { errorMessage, errorText, needsBrowserAccess } from "../../bridge/errors";
import { isMac } from "../../i18n/language";
import { translate } from "../../i18n/translate";
import { BrowserAccessHelp, BrowserSelect, browserName } from "../../ui/Browsers";
import { Button } from "../../ui/Button";
import { ImportList } from "./ImportList";
import { entriesOfChannels, entriesOfFile, type ImportEntry } from "./importEntries";

interface SourceProps {
  onFound(entries: ImportEntry[]): void;
}

export function ImportTab({ onDone }: { onDone(): void }) {
  const [entries, setEntries] = useState<ImportEntry[]>();
  if (entries) {
    return <ImportList entries={entries} onBack={() => setEntries(undefined)} onDone={onDone} />;
  }
  return (
    <div className="add-tab">
      <BrowserSource onFound={setEntries} />
      <FileSource onFound={setEntries} />
    </div>
  );
}

/** Runs a reader and hands on what it found. Finding nothing is a failure too. */
function useReading(onFound: SourceProps["onFound"]) {
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState("");

  async function read(reader: () => Promise<ImportEntry[]>) {
    if (busy) return;
    setBusy(true);
    setFailure("");
    try {
      const entries = await reader();
      if (entries.length > 0) onFound(entries);
      else setFailure(translate("文件里没有找到订阅"));
    } catch (error) {
      setFailure(errorText(error));
    }
    setBusy(false);
  }

  return { busy, failure, read, forgetFailure: () => setFailure("") };
}

const FailureLine = ({ failure }: { failure: string }) =>
  failure && (
    <p className="error-text" role="alert">
      {errorMessage(failure)}
    </p>
  );

function BrowserSource({ onFound }: SourceProps) {
  const [browser, setBrowser] = useState("chrome");
  const { busy, failure, read, forgetFailure } = useReading(onFound);
  const start = () => read(() => api.youtubeSubscriptions(browser).then(entriesOfChannels));

  function choose(next: string) {
    setBrowser(next);
    forgetFailure();
  }

  return (
    <section className="import-source">
      <MonitorPlay size={20} />
      <h3>{translate("YouTube 订阅")}</h3>
      <p>{translate("读取你在浏览器里登录的 YouTube，一次导入所有订阅的频道。")}</p>
      <div className="row">
        <BrowserSelect value={browser} onChange={choose} />
        <Button busy={busy} onClick={start}>
          {translate(busy ? "正在读取…" : "从浏览器导入")}
        </Button>
      </div>
      <small className="muted">
        {isMac && `${permissionNote(browser)} `}
        {translate("登录信息只在本机读取，读完就删除，不会上传。")}
      </small>
      {needsBrowserAccess(failure) ? (
        <BrowserAccessHelp browser={browser} onRetry={start} />
      ) : (
        <FailureLine failure={failure} />
      )}
    </section>
  );
}

const permissionNote = (browser: string) =>
  translate(
    browser === "safari"
      ? "Safari 需要先在 系统设置 › 隐私与安全性 › 完全磁盘访问权限 里允许 Vorlane。"
      : "系统会问是否允许 Vorlane 读取 {name} 的数据，选「允许」。",
    { name: browserName(browser) },
  );

function FileSource({ onFound }: SourceProps) {
  const chooser = useRef<HTMLInputElement>(null);
  const [helpOpen, setHelpOpen] = useState(false);
  const { failure, read } = useReading(onFound);

  async function open({ target }: ChangeEvent<HTMLInputElement>) {
    const file = target.files?.[0];
    if (file) await read(async () => entriesOfFile(file.name, await file.text()));
    // Otherwise choosing the same file again would be no change.
    target.value = "";
  }

  return (
    <section className="import-source">
      <Podcast size={20} />
      <h3>{translate("小宇宙和其他播客 App")}</h3>
      <p>
        {translate(
          "导入订阅文件：OPML（小宇宙、Pocket Casts、Overcast 等），或 Google Takeout、NewPipe、FreeTube 的导出。",
        )}
      </p>
      <input ref={chooser} hidden type="file" accept=".opml,.xml,.csv,.json,.db,.txt" onChange={open} />
      <div className="row">
        <Button icon={FileUp} onClick={() => chooser.current?.click()}>
          {translate("选择文件")}
        </Button>
        <Button small variant="ghost" aria-expanded={helpOpen} onClick={() => setHelpOpen(!helpOpen)}>
          {translate("小宇宙怎么导出？")}
          <ChevronDown size={14} />
        </Button>
      </div>
      {helpOpen && (
        <ol className="notice-steps">
          <li>{translate("打开小宇宙 App，进入「我的」→「订阅」")}</li>
          <li>{translate("点右上角的分享按钮，选「导出 OPML」")}</li>
          <li>{translate("把文件存到电脑上，在这里选择它")}</li>
        </ol>
      )}
      <FailureLine failure={failure} />
    </section>
  );
}
