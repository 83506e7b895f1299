import { useState } from "react";
import { errorText } from "../../bridge/errors";
import type { Episode, Transcript } from "../../bridge/records";
import { useCanUseModel } from "../../state/canUseModel";
import { stopTranslation } from "../translation/runs";
import { retranslateWithModel, translateEpisode } from "../translation/translateEpisode";

export type TranslationStarter = ReturnType<typeof useTranslationStarter>;

/** What the user can do about the translation, and why the last start failed. */
export function useTranslationStarter(episode: Episode, transcript: Transcript) {
  const [error, setError] = useState<string>();
  const modelUsable = useCanUseModel("translate") ?? false;

  function start(run: typeof retranslateWithModel) {
    setError(undefined);
    run(episode, transcript).catch((failure) => setError(errorText(failure)));
  }

  return {
    error,
    modelUsable,
    resume: () => start(translateEpisode),
    retranslate: () => start(retranslateWithModel),
    stop: () => void stopTranslation(episode.id),
  };
}
