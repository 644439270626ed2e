target_sources(quilmar_ventanas PRIVATE
)
