CREATE TABLE tabDIYTable86 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F618 datetime NULL,
	F619 nvarchar(20) NULL,
	F620 float NULL,
	F621 float NULL
)

Create CLUSTERED Index tabDIYTable86_ID on tabDIYTable86(ID)
Create NONCLUSTERED Index I_tabDIYTable86_FVR on tabDIYTable86(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
