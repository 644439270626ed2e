target_sources(quilmar_logica PRIVATE
)
