CREATE TABLE tabDIYTable13 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F185 varchar(30) NULL,
	F186 nvarchar(50) NULL,
	F187 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable13_ID on tabDIYTable13(ID,iOrd)
