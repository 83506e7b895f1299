import { ArrowDown } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { errorMessage } from "../../bridge/errors";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { useSetting } from "../../state/appStore";
import { useCanUseModel } from "../../state/canUseModel";
import { useEntry } from "../../subtitles/transcriptStore";
import { IconButton } from "../../ui/Button";
import { classes } from "../../ui/classes";
import { ConnectCard, ModelSettingsButton } from "../ConnectCard";
import { warmChatAgent } from "../models/agentStore";
import { answerAgain, ask } from "./asking";
import { Composer, type ComposerHandle } from "./Composer";
import { conversationOf, loadConversation, setMessages, useConversation } from "./conversationStore";
import { Answer, Question, StreamingAnswer } from "./Messages";
import { Preferences } from "./Preferences";
import { StartBlock } from "./StartBlock";
import { useStickToBottom } from "./useStickToBottom";
import "./ChatPanel.css";

interface Props {
  /** The episode as it is, whose video the copy forms link to. */
  episode: Episode;
  /** The episode as the player gets it, which a time stamp plays. */
  served: Episode;
}

export default function ChatPanel({ episode, served }: Props) {
  const { id } = episode;
  const loaded = useConversation(id, (conversation) => conversation.loaded);
  const messages = useConversation(id, (conversation) => conversation.messages);
  const answering = useConversation(id, ({ streaming }) => streaming !== null);
  const hasTranscript = Boolean(useEntry("transcripts", id));
  const hasModel = useCanUseModel("chat") ?? true;
  const chatProvider = useSetting("chatProvider");
  const [problem, setProblem] = useState<string>();
  const [showsPreferences, setShowsPreferences] = useState(false);
  const composer = useRef<ComposerHandle>(null);
  const { scroller, content, stuck, stick, glideDown } = useStickToBottom(messages.length > 0);

  useEffect(() => void loadConversation(id), [id]);
  useEffect(() => warmChatAgent({ id: chatProvider }), [chatProvider]);

  /** Answers whether the request went out, and says why when it could not. */
  const follow = useCallback(
    (request: Promise<boolean>) => {
      setProblem(undefined);
      stick();
      return request.catch((error) => {
        setProblem(errorMessage(error));
        return false;
      });
    },
    [stick],
  );
  const retry = useCallback(() => follow(answerAgain(episode)), [follow, episode]);
  const edit = useCallback(
    (index: number) => {
      const all = conversationOf(id).messages;
      setMessages(id, all.slice(0, index));
      composer.current?.write(all[index]?.content ?? "");
    },
    [id],
  );
  const send = (question: string) => follow(ask(episode, question));
  const openPreferences = () => setShowsPreferences(true);

  const canAsk = hasTranscript && hasModel;
  const start = <StartBlock hasTranscript={hasTranscript} canAsk={canAsk} onAsk={send} onCustomise={openPreferences} />;
  return (
    <>
      <div className="chat-view">
        <div ref={scroller} className="chat-scroller">
          <div ref={content} className={classes("chat-log", answering && "answering")} data-quotable>
            {loaded &&
              messages.length === 0 &&
              !answering &&
              (hasModel ? start : <ConnectCard what={translate("问答")}>{start}</ConnectCard>)}
            {messages.map((message, index) =>
              message.role === "user" ? (
                <Question key={index} episodeId={id} index={index} text={message.content} onEdit={edit} />
              ) : (
                <Answer
                  key={index}
                  episode={episode}
                  served={served}
                  index={index}
                  message={message}
                  onRetry={canAsk && index === messages.length - 1 ? retry : undefined}
                />
              ),
            )}
            <StreamingAnswer served={served} />
          </div>
        </div>
        {!stuck && messages.length > 0 && (
          <IconButton className="chat-to-bottom" icon={ArrowDown} label={translate("回到底部")} onClick={glideDown} />
        )}
      </div>
      {problem && (
        <div className="row chat-problem" role="alert">
          <p className="error-text">{problem}</p>
          <ModelSettingsButton />
        </div>
      )}
      <Composer
        ref={composer}
        episode={episode}
        hasModel={hasModel}
        hasTranscript={hasTranscript}
        answering={answering}
        onSend={send}
        onManagePrompts={openPreferences}
      />
      {showsPreferences && <Preferences onClose={() => setShowsPreferences(false)} />}
    </>
  );
}
