import { type ReactNode, useState } from "react";
import { translate } from "../i18n/translate";
import { currentSettings } from "../state/appStore";
import { openSettings } from "../state/navigation";
import { changeSettings } from "../state/saveSettings";
import { Button } from "../ui/Button";
import { EmptyState } from "../ui/EmptyState";

function connect() {
  if (!currentSettings().chatProvider) changeSettings({ chatProvider: "deepseek" });
  openSettings("model");
}

/** Asks the user to set a model up. Once they put that off, it gives way to its children. */
export function ConnectCard({ what, children }: { what: string; children: ReactNode }) {
  const [putOff, setPutOff] = useState(false);
  if (putOff) return children;
  return (
    <EmptyState
      drawing="plug"
      title={translate("{what}还差一个模型", { what })}
      note={translate("推荐 DeepSeek，国内直连，一集约 ¥0.1。Key 只保存在本机。")}
    >
      <div className="row">
        <Button variant="primary" onClick={connect}>
          {translate("连接模型")}
        </Button>
        <Button variant="ghost" onClick={() => setPutOff(true)}>
          {translate("稍后")}
        </Button>
      </div>
    </EmptyState>
  );
}

export const ModelSettingsButton = () => (
  <Button small onClick={() => openSettings("model")}>
    {translate("去设置")}
  </Button>
);
