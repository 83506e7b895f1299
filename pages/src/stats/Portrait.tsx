import { RefreshCw, Sparkles } from "lucide-react";
import { useCallback, useState } from "react";
import { ModelSettingsButton } from "../assistant/ConnectCard";
import { requestAnswer } from "../assistant/episodeRequest";
import { Markdown } from "../assistant/markdown/Markdown";
import { api } from "../bridge/api";
import { errorMessage, ignore } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { useSettings } from "../state/appStore";
import { useCanUseModel } from "../state/canUseModel";
import { providerFor } from "../state/settings";
import { Button } from "../ui/Button";
import { useAnswer } from "../ui/useAnswer";
import { Card } from "./Card";
import type { Figures } from "./figures";
import { portraitRequest } from "./portraitRequest";
import type { Period } from "./wording";

const blobOwner = "stats";

export function Portrait({ period, figures }: { period: Period; figures: Figures }) {
  const blobKind = `portrait-${period}`;
  const stored = useAnswer(useCallback(() => api.getBlob(blobOwner, blobKind), [blobKind]));
  const provider = providerFor(useSettings(), "chat");
  const hasModel = useCanUseModel("chat");
  const [written, setWritten] = useState<string>();
  const [streaming, setStreaming] = useState<string | null>(null);
  const [error, setError] = useState<string>();

  async function generate() {
    if (!provider) return;
    setError(undefined);
    setStreaming("");
    try {
      const portrait = await requestAnswer({ ...portraitRequest(period, figures), provider, onDelta: setStreaming });
      setWritten(portrait);
      await api.setBlob(blobOwner, blobKind, portrait);
    } catch (failure) {
      setError(errorMessage(failure));
    }
    setStreaming(null);
  }

  const text = streaming || written || stored;
  const generating = { busy: streaming !== null, disabled: !hasModel, onClick: generate };
  return (
    <Card
      wide
      title={translate("AI 收听画像")}
      aside={
        text && (
          <Button small variant="ghost" icon={RefreshCw} {...generating}>
            {translate("重新生成")}
          </Button>
        )
      }
    >
      {text && <Markdown text={text} onSeek={ignore} />}
      {!text && hasModel === false && (
        <div className="portrait-offer">
          {translate("在设置里配好模型后，可以让 AI 读一读你的收听，写一段只属于你的画像。")}
          <ModelSettingsButton />
        </div>
      )}
      {!text && hasModel !== false && (
        <div className="portrait-offer">
          {translate("会把节目名、单集标题和收听时段发给 {name}，生成一段画像。只在你点下面的按钮时发送。", {
            name: translate(provider?.name ?? ""),
          })}
          <Button variant="primary" icon={Sparkles} {...generating}>
            {translate(generating.busy ? "正在读你的收听…" : "生成我的收听画像")}
          </Button>
        </div>
      )}
      {error && <p className="error-text">{error}</p>}
    </Card>
  );
}
