CREATE TABLE tabDIYTable120 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F793 nvarchar(200) NULL,
	F794 nvarchar(50) NULL,
	F795 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable120_ID on tabDIYTable120(ID,iOrd)
