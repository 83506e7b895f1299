import { translate } from "../../i18n/translate";
import { openSettings } from "../../state/navigation";
import { Button } from "../../ui/Button";
import { StatusText } from "../lines/StatusLine";
import type { Translation } from "../transcriptStore";
import { type StatusAction, translationStatus } from "./status";
import type { TranslationStarter } from "./useTranslationStarter";

interface Props {
  source: string;
  translation?: Translation;
  starter: TranslationStarter;
}

export function TranslationStatus({ source, translation, starter }: Props) {
  if (!translation) return null;
  const { actions, ...status } = translationStatus(
    source,
    { ...translation, error: starter.error ?? translation.error },
    starter.modelUsable,
  );
  const buttons: Record<StatusAction, [label: string, act: () => void]> = {
    stop: [translate("停止"), starter.stop],
    settings: [translate("去设置"), () => openSettings("model")],
    retry: [translate("重试"), starter.resume],
    resume: [translate("继续翻译"), starter.resume],
    start: [translate("翻译成中文"), starter.resume],
    retranslate: [translate("用模型重译"), starter.retranslate],
  };
  return (
    <StatusText {...status}>
      {actions.map((action) => {
        const [label, act] = buttons[action];
        return (
          <Button key={action} small variant="link" onClick={act}>
            {label}
          </Button>
        );
      })}
    </StatusText>
  );
}
